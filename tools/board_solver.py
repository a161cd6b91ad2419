#!/usr/bin/env python3
"""Shortest solutions of the game's puzzle boards, for checking the design.

Each board of docs/game-design.md is written here as the scene will hold it
(cells row by row from the top left) and solved by search; the script prints
its start, the length of a shortest solution and one such solution in the
notation of the design: slide boards as the tiles tapped, the box-pushing
boards as U/L/R/D moves, line and rotation boards as button numbers.

    tools/board_solver.py             check every board of the design
    tools/board_solver.py scramble N  list 3x3 slide starts N moves from solved
"""

import heapq
import itertools
import sys
from collections import deque

# ---- slide boards: tile k belongs on cell k, the last cell is the empty one


def slide_neighbours(cols, rows, empty):
    r, c = divmod(empty, cols)
    if r > 0:
        yield empty - cols
    if r < rows - 1:
        yield empty + cols
    if c > 0:
        yield empty - 1
    if c < cols - 1:
        yield empty + 1


def slide_state(cols, rows, start):
    """start maps tile -> cell; the state is a tuple cell -> tile (-1 empty)."""
    cells = [-1] * (cols * rows)
    for tile, cell in start.items():
        cells[cell] = tile
    return tuple(cells)


def slide_solved(cols, rows):
    n = cols * rows
    return tuple(list(range(n - 1)) + [-1])


def manhattan(cols, state):
    total = 0
    for cell, tile in enumerate(state):
        if tile < 0:
            continue
        r, c = divmod(cell, cols)
        gr, gc = divmod(tile, cols)
        total += abs(r - gr) + abs(c - gc)
    return total


def slide_solve(cols, rows, start):
    """IDA* with the Manhattan distance: a shortest list of tiles tapped."""
    state = list(slide_state(cols, rows, start))
    goal = list(slide_solved(cols, rows))
    path = []

    def search(empty, g, bound, last):
        h = manhattan(cols, state)
        f = g + h
        if f > bound:
            return f
        if h == 0:
            return True
        best = float("inf")
        for cell in slide_neighbours(cols, rows, empty):
            if cell == last:
                continue
            tile = state[cell]
            state[empty], state[cell] = tile, -1
            path.append(tile)
            found = search(cell, g + 1, bound, empty)
            if found is True:
                return True
            best = min(best, found)
            path.pop()
            state[cell], state[empty] = tile, -1
        return best

    empty = state.index(-1)
    bound = manhattan(cols, state)
    while True:
        found = search(empty, 0, bound, -1)
        if found is True:
            assert state == goal
            return path
        bound = found


def slide_distances(cols, rows):
    """Breadth-first distances of every state of a small board from solved."""
    solved = slide_solved(cols, rows)
    dist = {solved: 0}
    queue = deque([solved])
    while queue:
        s = queue.popleft()
        empty = s.index(-1)
        for cell in slide_neighbours(cols, rows, empty):
            t = list(s)
            t[empty], t[cell] = t[cell], -1
            t = tuple(t)
            if t not in dist:
                dist[t] = dist[s] + 1
                queue.append(t)
    return dist


# ---- the box-pushing board

MOVES = {"U": (-1, 0), "D": (1, 0), "L": (0, -1), "R": (0, 1)}


def souko_solve(mx, my, walls, boxes, goals, player):
    walls, goals = set(walls), set(goals)

    def step(cell, d):
        r, c = divmod(cell, mx)
        dr, dc = MOVES[d]
        r, c = r + dr, c + dc
        if not (0 <= r < my and 0 <= c < mx):
            return None
        return r * mx + c

    start = (player, frozenset(boxes))
    seen = {start: None}
    queue = deque([start])
    while queue:
        state = queue.popleft()
        p, bs = state
        if bs >= goals:
            moves = []
            while seen[state] is not None:
                state, d = seen[state]
                moves.append(d)
            return moves[::-1]
        for d in "URDL":
            t = step(p, d)
            if t is None or t in walls:
                continue
            nbs = bs
            if t in bs:
                g = step(t, d)
                if g is None or g in walls or g in bs:
                    continue
                nbs = (bs - {t}) | {g}
            nxt = (t, nbs)
            if nxt not in seen:
                seen[nxt] = (state, d)
                queue.append(nxt)
    return None


# ---- line and rotation boards: buttons move tiles between cells


def cells_solve(moves, start):
    """moves: one dict cell -> new cell per button; start: tile -> cell."""
    n = len(start)
    begin = tuple(start[t] for t in range(n))
    goal = tuple(range(n))
    seen = {begin: None}
    queue = deque([begin])
    while queue:
        s = queue.popleft()
        if s == goal:
            presses = []
            while seen[s] is not None:
                s, b = seen[s]
                presses.append(b)
            return presses[::-1]
        for b, move in enumerate(moves):
            t = tuple(move.get(cell, cell) for cell in s)
            if t not in seen:
                seen[t] = (s, b)
                queue.append(t)
    return None


LINE_BASE3 = [{0: 3, 3: 0}, {1: 4, 4: 1}, {2: 5, 5: 2}, {0: 1, 1: 2, 2: 0}, {3: 4, 4: 5, 5: 3}]
ROTE_BASE3 = [{0: 1, 1: 4, 4: 3, 3: 0}, {1: 2, 2: 5, 5: 4, 4: 1}]

# ---- the boards of the design

SLIDE_BOARDS = {
    "step 1, Box_A_North (3x3)": (3, 3, {0: 3, 1: 0, 2: 4, 3: 6, 4: 2, 5: 8, 6: 7, 7: 5}),
    "step 36, Box_D1_North (4x3)": (4, 3, {0: 8, 1: 9, 2: 5, 3: 2, 4: 11, 5: 0, 6: 6, 7: 3, 8: 1, 9: 7, 10: 10}),
}

SOUKO_BOARDS = {
    "step 11, Box_B_South (5x5)": (5, 5, [0, 4, 12, 20], [7, 13], [3, 21], 22),
    "step 47, Box_E1_West (6x5)": (6, 5, [3, 18, 20, 22, 28, 29], [10, 13, 19], [2, 4, 21], 25),
}

CELL_BOARDS = {
    "step 23, Box_C1_South (line 2x3)": (LINE_BASE3, {0: 0, 1: 2, 2: 1, 3: 3, 4: 5, 5: 4}),
    "step 40, Sys_D_Fountain (rotation 2x3)": (ROTE_BASE3, {0: 0, 1: 1, 2: 5, 3: 4, 4: 2, 5: 3}),
}


def draw_slide(cols, rows, start):
    state = slide_state(cols, rows, start)
    return " / ".join(
        " ".join("." if t < 0 else str(t) for t in state[r * cols:(r + 1) * cols]) for r in range(rows)
    )


def check():
    for name, (cols, rows, start) in SLIDE_BOARDS.items():
        path = slide_solve(cols, rows, start)
        print(f"{name}: start {draw_slide(cols, rows, start)}; shortest {len(path)}: {', '.join(map(str, path))}")
    for name, (mx, my, walls, boxes, goals, player) in SOUKO_BOARDS.items():
        path = souko_solve(mx, my, walls, boxes, goals, player)
        print(f"{name}: shortest {len(path)}: {' '.join(path)}")
    for name, (moves, start) in CELL_BOARDS.items():
        path = cells_solve(moves, start)
        print(f"{name}: shortest {len(path)}: {', '.join(map(str, path))}")


def scramble(length):
    """3x3 starts at the given distance, most tiles off their cells first."""
    dist = slide_distances(3, 3)
    found = [s for s, d in dist.items() if d == length]
    solved = slide_solved(3, 3)
    found.sort(key=lambda s: (-sum(1 for a, b in zip(s, solved) if a != b and a >= 0), s))
    print(f"{len(found)} starts at {length} moves; the first ones:")
    for s in found[:10]:
        start = {t: s.index(t) for t in range(8)}
        print(f"  {' / '.join(' '.join('.' if t < 0 else str(t) for t in s[r * 3:r * 3 + 3]) for r in range(3))}"
              f"  (tile -> cell {start})")


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "scramble":
        scramble(int(sys.argv[2]))
    else:
        check()
