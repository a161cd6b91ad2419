#!/usr/bin/env python3
"""Writes the scores of the game's music as General MIDI files.

Four room pieces that loop and the ending piece, all in the modes of the tomb
(hijaz, phrygian) save the ending, which turns to D major for the sunrise.
Only the standard library is used; tools/make-music.sh renders the files.

Usage: make-music.py OUT_DIR
Writes OUT_DIR/NAME.mid for every piece and prints one line per piece:
  NAME loop START_MS LENGTH_MS     the loop is [START, START + LENGTH) of the render
  NAME once START_MS LENGTH_MS     a piece played once, from START, LENGTH long
                                   before its last chord rings out

A looping score is written three times in a row and the middle copy is kept:
whatever rings over from the copy before sounds at its start exactly as the
same notes ring over when the loop wraps, so the cut joins without a seam. For
that every event sits on a whole millisecond (one MIDI tick, the tempo being
one quarter per second) and the loop is a whole number of 640 ms, the period
in which 44.1 kHz blocks of 64 samples and milliseconds line up again, so the
synthesiser starts each copy's notes on the same samples.
"""

import random
import struct
import sys
from pathlib import Path

TICKS_PER_QUARTER = 1000  # with the tempo below, one tick is one millisecond
MICROSECONDS_PER_QUARTER = 1_000_000
LOOP_GRID_MS = 640
DRUMS = 9  # the General MIDI percussion channel

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """MIDI number of a note name such as "D4", "F#3", "Bb2" (C4 = 60)."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def phrase(text):
    """Parses "A4:2 Bb4:1 -:1" into (pitch or None for a rest, beats) pairs."""
    out = []
    for token in text.replace("|", " ").split():
        name, beats = token.split(":")
        out.append((None if name == "-" else pitch(name), float(beats)))
    return out


class Part:
    def __init__(self, piece, channel, program, volume, pan):
        self.piece = piece
        self.channel = channel
        self.program = program
        self.volume = volume
        self.pan = pan
        self.notes = []  # (beat, beats, pitch, velocity)

    def note(self, beat, beats, key, velocity):
        key = pitch(key) if isinstance(key, str) else key
        self.notes.append((beat, beats, key, max(1, min(127, int(velocity)))))

    def line(self, beat, text, velocity):
        """A melody from `phrase` text, slightly detached; longer notes lean
        a little louder. Returns the beat after it."""
        rng = self.piece.rng
        for key, beats in phrase(text):
            if key is not None:
                self.note(beat, beats * 0.95, key, velocity + min(beats, 3) * 4 + rng.randint(-4, 4))
            beat += beats
        return beat

    def roll(self, beat, keys, beats, velocity, spread=0.08):
        """A chord struck from the bottom up, like a harp or a lyre."""
        for i, key in enumerate(keys):
            self.note(beat + i * spread, beats - i * spread, key, velocity - 3 * i)


class Piece:
    def __init__(self, name, beat_ms, beats, kind="loop", seed=1):
        self.name = name
        self.beat_ms = beat_ms
        self.beats = beats
        self.kind = kind
        self.rng = random.Random(seed)
        self.parts = []

    def part(self, program, volume, pan, channel=None):
        if channel is None:
            used = {part.channel for part in self.parts}
            channel = next(c for c in range(16) if c != DRUMS and c not in used)
        part = Part(self, channel, program, volume, pan)
        self.parts.append(part)
        return part

    def drums(self, volume, pan=64):
        return self.part(0, volume, pan, channel=DRUMS)

    @property
    def length_ms(self):
        return round(self.beats * self.beat_ms)

    def ms(self, beat):
        return round(beat * self.beat_ms)

    def check(self):
        if self.kind == "loop" and self.length_ms % LOOP_GRID_MS:
            raise SystemExit(f"{self.name}: a loop of {self.length_ms} ms is not a whole number of {LOOP_GRID_MS} ms")

    def timed(self, part):
        """(on, off, key, velocity) in ms within one copy. A key struck again
        while it still sounds is let go first, as a re-plucked string is; in a
        loop this holds across the wrap too, since a note-off meant for the
        first note would otherwise end the second."""
        notes = sorted((self.ms(b), self.ms(b + n), k, v) for b, n, k, v in part.notes)
        out = []
        for i, (on, off, key, velocity) in enumerate(notes):
            later = [o for o, _, k, _ in notes[i + 1:] if k == key]
            if self.kind == "loop":
                later += [o + self.length_ms for o, _, k, _ in notes if k == key]
            off = min([off] + later)
            if self.kind == "loop" and off - on >= self.length_ms:
                raise SystemExit(f"{self.name}: a note on channel {part.channel} is as long as the loop")
            out.append((on, off, key, velocity))
        return out

    def events(self):
        """(ms, order, bytes) of every copy: the set-up, then the notes."""
        lead = 1000  # programs and controllers settle before the first copy
        copies = 3 if self.kind == "loop" else 1
        out = []
        for part in self.parts:
            ch = part.channel
            if ch != DRUMS:
                out.append((0, 0, bytes([0xC0 | ch, part.program])))
            for cc, value in ((7, part.volume), (10, part.pan), (11, 127), (91, 0), (93, 0)):
                out.append((0, 1, bytes([0xB0 | ch, cc, value])))
        for copy in range(copies):
            base = lead + copy * self.length_ms
            for part in self.parts:
                for on, off, key, velocity in self.timed(part):
                    out.append((base + on, 3, bytes([0x90 | part.channel, key, velocity])))
                    out.append((base + off, 2, bytes([0x80 | part.channel, key, 0])))
        end = max(ms for ms, _, _ in out) + 8000  # room for the last notes to fade
        return lead, out, end


def vlq(value):
    data = [value & 0x7F]
    value >>= 7
    while value:
        data.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(data))


def write_midi(path, piece):
    lead, events, end = piece.events()
    events.sort(key=lambda e: (e[0], e[1]))
    tempo = MICROSECONDS_PER_QUARTER.to_bytes(3, "big")
    body = bytearray(vlq(0) + b"\xff\x51\x03" + tempo)
    now = 0
    for ms, _, data in events:
        body += vlq(ms - now) + data
        now = ms
    # A silent controller at the end keeps the player running until then.
    body += vlq(end - now) + bytes([0xB0, 91, 0])
    body += vlq(0) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER)
    path.write_bytes(header + b"MTrk" + struct.pack(">I", len(body)) + bytes(body))
    start = lead + piece.length_ms if piece.kind == "loop" else lead
    return start


# General MIDI programs (numbered from 0).
NYLON_GUITAR, HARP, PIZZICATO, STRINGS, SLOW_STRINGS, CHOIR_OOHS = 24, 46, 45, 48, 49, 53
TIMPANI, OBOE, FLUTE, PAN_FLUTE, SHAKUHACHI, KALIMBA = 47, 68, 73, 75, 77, 108
WARM_PAD, HALO_PAD = 89, 94
# General MIDI percussion keys.
LOW_CONGA, OPEN_HIGH_CONGA, MUTE_HIGH_CONGA, MARACAS, FINGER_CYMBAL = 64, 63, 62, 70, 81


def frame_drum(part, beat, bars, pattern, velocity, rng):
    """A soft frame drum: each bar plays (beat, key, loudness) steps."""
    for bar in range(bars):
        for step, key, loud in pattern:
            part.note(beat + 4 * bar + step, 0.25, key, velocity * loud + rng.randint(-3, 3))


def hold(part, sections, velocity):
    """Sustains each key through the (start, end, keys) sections naming it:
    one note over sections in a row, and in a loop over the wrap too, so that
    a chord held across the loop point is not struck again there."""
    piece = part.piece
    for key in sorted({k for _, _, keys in sections for k in keys}):
        runs = []
        for start, end, keys in sections:
            if key not in keys:
                continue
            if runs and runs[-1][1] == start:
                runs[-1][1] = end
            else:
                runs.append([start, end])
        if piece.kind == "loop" and len(runs) > 1 and runs[0][0] == 0 and runs[-1][1] == piece.beats:
            runs[-1][1] = piece.beats + runs.pop(0)[1]
        for start, end in runs:
            part.note(start, end - start, key, velocity)


def sandstone_halls():
    """The daylit sandstone halls: D hijaz, an oud-like guitar over a warm
    drone, a ney-like flute, a frame drum that comes and goes."""
    p = Piece("bgm1", beat_ms=800, beats=80, seed=11)
    drone = p.part(WARM_PAD, 70, 64)
    guitar = p.part(NYLON_GUITAR, 88, 50)
    harp = p.part(HARP, 70, 84)
    ney = p.part(SHAKUHACHI, 92, 70)
    drum = p.drums(90)
    # (start, end, drone keys, guitar root, guitar figure in semitones, harp chord);
    # the low D holds through the closing Eb, the old hijaz cadence, and on
    # over the loop point.
    sections = [
        (0, 40, ["D2", "A2"], "D3", [0, 7, 12, 7, 13, 12, 7, 4], ["D3", "A3", "D4", "F#4"]),
        (40, 56, ["G2", "D3"], "G2", [0, 7, 12, 7, 15, 12, 7, 3], ["G2", "D3", "G3", "Bb3"]),
        (56, 72, ["D2", "D3", "A3"], "D3", [0, 7, 12, 7, 13, 12, 7, 4], ["D3", "A3", "D4", "F#4"]),
        (72, 80, ["D2", "Bb2", "Eb3"], "Eb3", [0, 7, 12, 7, 11, 12, 7, 4], ["Eb3", "Bb3", "Eb4", "G4"]),
    ]
    hold(drone, [(start, end, keys) for start, end, keys, *_ in sections], 52)
    for start, end, keys, root, figure, chord in sections:
        harp.roll(start, chord, 6, 58)
        for bar_start in range(start, end, 4):
            steps = 8 if (bar_start // 4) % 4 != 3 else 4  # every fourth bar breathes
            for i in range(steps):
                accent = 14 if i == 0 else (6 if i == 4 else 0)
                guitar.note(bar_start + i / 2, 0.45, pitch(root) + figure[i], 46 + accent + p.rng.randint(-5, 5))
    beat = ney.line(8, "A4:2 Bb4:1 A4:1 | F#4:1.5 Eb4:0.5 F#4:2", 62)
    beat = ney.line(beat + 4, "F#4:1 A4:1 Bb4:1 C5:1 | Bb4:1.5 A4:0.5 A4:2", 62)
    beat = ney.line(beat, "Bb4:1 A4:1 F#4:1 Eb4:1 | D4:4", 60)
    beat = ney.line(beat + 4, "D5:2 C5:1 D5:1 | Eb5:3 D5:1 | C5:1 Bb4:1 C5:2 | A4:4", 64)
    beat = ney.line(beat, "G4:1 A4:1 Bb4:1 C5:1 | D5:2 Bb4:2", 62)
    ney.line(beat, "A4:1.5 G4:0.5 F#4:1 Eb4:1 | F#4:2 Eb4:2 | D4:4 | -:4", 58)
    dum_tek = [(0, LOW_CONGA, 1.0), (0.5, MUTE_HIGH_CONGA, 0.5), (1.5, OPEN_HIGH_CONGA, 0.6),
               (2, LOW_CONGA, 0.8), (3, OPEN_HIGH_CONGA, 0.6)]
    frame_drum(drum, 16, 12, dum_tek, 50, p.rng)
    frame_drum(drum, 72, 2, dum_tek[:1] + dum_tek[3:4], 44, p.rng)
    return p


def torch_halls():
    """The torch halls and the sphinx hall: E hijaz, darker and lower, a
    reed over bowed strings and plucked bass, a steady drum and a flicker
    of maracas like the torches."""
    p = Piece("bgm2", beat_ms=960, beats=80, seed=22)
    strings = p.part(STRINGS, 66, 54)
    bass = p.part(PIZZICATO, 84, 60)
    harp = p.part(HARP, 72, 88)
    oboe = p.part(OBOE, 78, 72)
    drum = p.drums(74)
    # (start, end, string keys, bass root, harp chord)
    sections = [
        (0, 32, ["E2", "B2", "E3"], "E2", ["E3", "B3", "E4", "G#4"]),
        (32, 40, ["F2", "C3", "A3"], "F2", ["F3", "C4", "F4", "A4"]),
        (40, 56, ["E2", "B2", "G#3"], "E2", ["E3", "B3", "E4", "G#4"]),
        (56, 64, ["D2", "A2", "F3"], "D2", ["D3", "A3", "D4", "F4"]),
        (64, 72, ["F2", "C3", "A3"], "F2", ["F3", "C4", "F4", "A4"]),
        (72, 80, ["E2", "B2", "D3"], "E2", ["E3", "B3", "D4", "G#4"]),
    ]
    hold(strings, [(start, end, keys) for start, end, keys, *_ in sections], 48)
    for start, end, keys, root, chord in sections:
        harp.roll(start, chord, 6, 52, spread=0.12)
        for bar_start in range(start, end, 4):
            r = pitch(root)
            bass.note(bar_start, 0.45, r, 66 + p.rng.randint(-4, 4))
            bass.note(bar_start + 0.5, 0.4, r, 44)
            bass.note(bar_start + 2, 0.8, r + 7, 54 + p.rng.randint(-4, 4))
            bass.note(bar_start + 3, 0.5, r + 12, 40)
    beat = oboe.line(8, "E4:1 F4:1 G#4:2 | F4:1 G#4:0.5 A4:0.5 G#4:1 F4:1 | E4:4", 56)
    beat = oboe.line(beat, "-:2 B3:1 D4:1 | E4:1 F4:1 G#4:1 A4:1 | B4:3 -:1", 56)
    beat = oboe.line(beat, "C5:2 B4:1 A4:1 | G#4:1 F4:1 A4:2", 58)
    beat = oboe.line(beat, "B4:1 C5:1 D5:1 E5:1 | F5:2 E5:2 | D5:1 C5:1 B4:1 A4:1 | B4:4", 60)
    beat = oboe.line(beat, "A4:2 C5:2 | A4:1 F4:1 D4:2", 56)
    oboe.line(beat, "-:2 C5:1 B4:1 | A4:1 G#4:1 A4:2 | F4:1.5 E4:0.5 E4:2 | -:4", 56)
    baladi = [(0, LOW_CONGA, 1.0), (0.5, LOW_CONGA, 0.7), (1.5, OPEN_HIGH_CONGA, 0.6),
              (2, LOW_CONGA, 0.85), (3, OPEN_HIGH_CONGA, 0.6), (3.5, MUTE_HIGH_CONGA, 0.35)]
    frame_drum(drum, 0, 19, baladi, 54, p.rng)
    fill = [(i / 2, LOW_CONGA if i % 4 == 0 else OPEN_HIGH_CONGA, 0.9 - 0.05 * i) for i in range(8)]
    frame_drum(drum, 76, 1, fill, 50, p.rng)
    for i in range(80 * 4):  # the flicker: eighths, a few sixteenths between, never quite even
        on_eighth = i % 2 == 0
        if p.rng.random() < (0.8 if on_eighth else 0.25):
            drum.note(i / 4, 0.2, MARACAS, (26 if on_eighth else 16) + p.rng.randint(-5, 5))
    return p


def water_garden():
    """The waterfall hall, the water garden: A minor with a hijaz turn on E,
    harp arpeggios running like water, a pan flute, drops of a kalimba."""
    p = Piece("bgm3", beat_ms=640, beats=112, seed=33)
    pad = p.part(HALO_PAD, 60, 64)
    harp = p.part(HARP, 84, 44)
    flute = p.part(PAN_FLUTE, 88, 76)
    drops = p.part(KALIMBA, 100, 96)
    bell = p.drums(80)
    chords = {  # root and the intervals of its triad
        "Am": ("A2", 3), "F": ("F2", 4), "E": ("E2", 4), "Dm": ("D2", 3), "G": ("G2", 4), "C": ("C3", 4),
    }
    plan = ["Am", "Am", "F", "E", "Am", "Dm", "Am", "F", "G", "C", "F", "Dm", "E", "E"]
    pad_sections = []
    for unit, name in enumerate(plan):
        root, third = chords[name]
        r = pitch(root)
        beat = unit * 8
        pad_sections.append((beat, beat + 8, [r + 12, r + 12 + third, r + 19]))
        figure = [0, 7, 12, 12 + third, 19, 12 + third, 12, 7]
        for i in range(16):
            step = figure[i % 8] + (12 if i >= 8 and i % 8 in (3, 4, 5) else 0)
            harp.note(beat + i / 2, 1.2, r + 12 + step, 44 + (8 if i % 8 == 0 else 0) + p.rng.randint(-5, 5))
        for bar in range(2):
            if p.rng.random() < 0.6:
                at = beat + 4 * bar + 0.5 + p.rng.randint(0, 6) / 2
                key = r + 36 + p.rng.choice([0, 7, 12 + third])
                drops.note(at, 1, key, 60 + p.rng.randint(-6, 6))
        if unit % 4 == 3:
            bell.note(beat + 4, 1, FINGER_CYMBAL, 50)
    hold(pad, pad_sections, 46)
    beat = flute.line(8, "E5:3 D5:0.5 C5:0.5 | B4:2 A4:2 | C5:2 A4:1 C5:1 | F5:3 E5:1", 58)
    beat = flute.line(beat, "D5:1 C5:1 B4:1 G#4:1 | B4:4 | A4:2 E5:2 | A5:3 G5:1", 58)
    beat = flute.line(beat, "F5:2 E5:1 D5:1 | A4:4 | -:2 C5:1 D5:1 | E5:2 C5:2", 56)
    beat = flute.line(beat, "A4:1 C5:1 F5:2 | E5:4 | D5:2 B4:2 | G4:2 D5:2", 56)
    beat = flute.line(beat, "E5:3 G5:1 | E5:2 C5:2 | A5:3 G5:0.5 F5:0.5 | E5:2 D5:2", 58)
    flute.line(beat, "F5:1.5 E5:0.5 D5:1 C5:1 | D5:4 | B4:2 G#4:1 B4:1 | E5:4 | D5:1 C5:1 B4:2 | -:4", 56)
    return p


def burial_chamber():
    """The side rooms, the elevator and the royal burial chamber: C hijaz,
    slow and sparse, voices and low strings, a lone flute, a distant drum
    like a heartbeat."""
    p = Piece("bgm4", beat_ms=1000, beats=80, seed=44)
    voices = p.part(CHOIR_OOHS, 64, 58)
    low = p.part(SLOW_STRINGS, 70, 64)
    harp = p.part(HARP, 80, 40)
    flute = p.part(SHAKUHACHI, 84, 76)
    drum = p.part(TIMPANI, 100, 64)
    # (start, end, voice keys, low keys)
    sections = [
        (0, 16, ["E3", "G3", "C4"], ["C2", "G2"]),
        (16, 24, ["F3", "Ab3", "Db4"], ["Db2", "Ab2"]),
        (24, 32, ["E3", "G3", "C4"], ["C2", "G2"]),
        (32, 48, ["F3", "Ab3", "C4"], ["F2", "C3"]),
        (48, 56, ["F3", "Bb3", "Db4"], ["Bb1", "F2"]),
        (56, 64, ["F3", "Ab3", "Db4"], ["Db2", "Ab2"]),
        (64, 80, ["E3", "G3", "C4"], ["C2", "G2"]),
    ]
    hold(voices, [(start, end, keys) for start, end, keys, _ in sections], 40)
    hold(low, [(start, end, lows) for start, end, _, lows in sections], 50)
    for start, end, keys, lows in sections:
        for at in range(start, end, 8):
            harp.roll(at, [pitch(key) for key in lows] + [pitch(lows[0]) + 24], 6, 48, spread=0.25)
    beat = flute.line(8, "G4:2 Ab4:1 G4:1 | E4:3 -:1 | -:4 | F4:2 Ab4:2", 54)
    beat = flute.line(beat, "G4:1.5 F4:0.5 E4:1 Db4:1 | C4:4", 52)
    beat = flute.line(beat + 4, "C5:2 Db5:1 C5:1 | Ab4:3 G4:1 | F4:4", 54)
    beat = flute.line(beat + 2, "Bb4:2 | Db5:3 C5:1 | Ab4:2 F4:2 | Ab4:2 -:2", 54)
    flute.line(beat, "G4:2 F4:1 E4:1 | F4:1 E4:1 Db4:2 | C4:4 | -:4", 50)
    for bar in range(0, 20, 2):  # the heartbeat, every other bar
        drum.note(4 * bar + 3.5, 0.5, "C2", 34 + p.rng.randint(-3, 3))
        drum.note(4 * bar + 4, 1.5, "C2", 50 + p.rng.randint(-3, 3))
    return p


def ending():
    """The way out at sunrise: D hijaz as the doors open, the dominant as the
    light floods in, then D major, arriving home on the tonic when the end
    picture has risen, and a last chord left to ring."""
    p = Piece("bgm01", beat_ms=800, beats=80, kind="once", seed=55)
    strings = p.part(SLOW_STRINGS, 80, 56)
    harp = p.part(HARP, 92, 40)
    flute = p.part(FLUTE, 86, 80)
    bass = p.part(PIZZICATO, 70, 64)
    drum = p.drums(90)
    # The opening: the old mode rising, twice, under a held tonic.
    harp.note(0, 6, "D3", 60)
    hijaz = ["D4", "Eb4", "F#4", "G4", "A4", "Bb4", "C5", "D5"]
    for run in range(2):
        for i, key in enumerate(hijaz):
            harp.note(4 * run + 0.5 * i + 0.5, 2.5, key, 40 + 3 * i)
    strings.note(0, 12, "D2", 40)
    strings.note(0, 12, "A2", 40)
    strings.note(4, 8, "Eb3", 34)
    # The light: the dominant, swelling.
    for key in ("A2", "E3", "A3", "C#4"):
        strings.note(12, 8, key, 50)
    harp.roll(12, ["A3", "C#4", "E4", "A4", "C#5"], 8, 56)
    harp.roll(16, ["A3", "E4", "A4", "C#5", "E5"], 4, 64)
    # Outside: D major from beat 20, home on the tonic in bar 10 (48 s in, as
    # the end picture has risen and the buttons come).
    chords = ["D", "G", "Bm", "A", "D", "G", "Em", "A", "G", "A", "D", "G"]
    tones = {"D": ("D2", [0, 4, 7]), "G": ("G2", [0, 4, 7]), "Bm": ("B1", [0, 3, 7]), "A": ("A1", [0, 4, 7]),
             "Em": ("E2", [0, 3, 7])}
    for bar, name in enumerate(chords):
        beat = 20 + 4 * bar
        root, triad = tones[name]
        r = pitch(root)
        for step in triad:
            strings.note(beat, 4, r + 12 + step, 48 if bar < 10 else 44)
        bass.note(beat, 1, r, 58)
        bass.note(beat + 2, 1, r + 7, 48)
        if bar < 10:
            figure = [0, 7, 12, 12 + triad[1], 19, 24, 19, 12 + triad[1]]
            for i, step in enumerate(figure):
                harp.note(beat + i / 2, 1.5, r + 12 + step, 46 + (8 if i == 0 else 0) + p.rng.randint(-4, 4))
    harp.roll(60, ["D3", "A3", "D4", "F#4", "A4", "D5"], 8, 58)
    # The last chord, left to ring.
    for key in ("D3", "F#3", "A3"):
        strings.note(68, 12, key, 44)
    harp.roll(68, ["D3", "A3", "D4", "F#4", "A4", "D5", "F#5", "A5", "D6"], 12, 62, spread=0.15)
    bass.note(68, 3, "D2", 60)
    beat = flute.line(20, "F#5:2 A5:2 | B5:1.5 A5:0.5 G5:2 | F#5:1 D5:1 F#5:1 B5:1 | A5:4", 60)
    beat = flute.line(beat, "D6:2 C#6:1 B5:1 | B5:2 G5:2 | G5:1 F#5:1 E5:1 G5:1 | F#5:1 E5:1 C#5:2", 62)
    beat = flute.line(beat, "D5:1 E5:1 F#5:1 G5:1 | A5:2 B5:1 C#6:1 | D6:4 | B5:2 A5:2", 64)
    flute.line(beat, "A5:2 F#5:2 D5:6", 58)
    dum = [(0, LOW_CONGA, 1.0), (1.5, OPEN_HIGH_CONGA, 0.5), (2, LOW_CONGA, 0.7), (3, MUTE_HIGH_CONGA, 0.45)]
    frame_drum(drum, 20, 10, dum, 46, p.rng)
    drum.note(60, 1, FINGER_CYMBAL, 36)
    return p


PIECES = [sandstone_halls, torch_halls, water_garden, burial_chamber, ending]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: make-music.py OUT_DIR")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for make in PIECES:
        piece = make()
        piece.check()
        start = write_midi(out / f"{piece.name}.mid", piece)
        print(piece.name, piece.kind, start, piece.length_ms)


if __name__ == "__main__":
    main()
