#!/bin/sh
# Compares two builds of kelvaro-cli command by command: standard output,
# error output and exit status must be the same byte for byte. Run it with the
# program from before a change and the one after it:
#
#   scripts/cli-contract.sh OLD_CLI NEW_CLI [GAMES] [FIRST_CLOCK]
#
# It walks GAMES games (default 40), dealt at FIRST_CLOCK + g (default
# 1700000000): the even ones the computer plays against itself, the odd ones
# against a random player that picks among the moves and flips `legal` lists
# (so the walk reaches the endgame). Every position on the way goes through
# `state`, `legal` and `turn` (every third also through `turn` at levels 0
# and 2); some carry changed divisors, scratch fields or a side to move that
# is not the computer's, some leave their counters out, and some are broken
# on purpose in one or two keys. Deals, self-play runs (also between levels),
# a match, help texts and bad options are compared too. The only bytes not
# compared are timings: self-play's computerTurnsPerSecond and a match's
# "thinking".
#
# Prints the differences found (at most 20 in full) and a summary line;
# exits 1 when any output differs.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 OLD_CLI NEW_CLI [GAMES] [FIRST_CLOCK]" >&2
    exit 2
fi
exec python3 - "$@" <<'PYTHON'
import json
import random
import re
import subprocess
import sys

old_cli, new_cli = sys.argv[1], sys.argv[2]
games = int(sys.argv[3]) if len(sys.argv) > 3 else 40
first_clock = int(sys.argv[4]) if len(sys.argv) > 4 else 1700000000
max_plies = 160
rng = random.Random(first_clock)
stats = {"positions": 0, "endgame": 0, "runs": 0, "differences": 0}
TIMING = re.compile(rb',?"computerTurnsPerSecond":[0-9.e+-]+|,"thinking":\[[^]]*\]')


def run(cli, args, stdin):
    done = subprocess.run([cli] + args, input=stdin, capture_output=True)
    return done.returncode, TIMING.sub(b"", done.stdout), done.stderr


def report(args, stdin, old, new):
    stats["differences"] += 1
    if stats["differences"] <= 20:
        print("DIFFERENCE: kelvaro-cli", " ".join(args))
        print("  input:", stdin[:400].decode(errors="replace"))
        print("  old:", old)
        print("  new:", new)


def compare(args, stdin=b""):
    """Runs both programs; returns the old one's output."""
    stats["runs"] += 1
    old = run(old_cli, args, stdin)
    new = run(new_cli, args, stdin)
    if old != new:
        report(args, stdin, old, new)
    return old


def dump(state):
    return json.dumps(state, separators=(",", ":")).encode()


def with_extras(state, ply):
    """Now and then changes the fields the rules do not derive from the board."""
    state = dict(state)
    pick = ply % 7
    if pick == 1:
        state["distanceDivisor"] = [rng.randint(1, 120) for _ in range(12)]
    elif pick == 2:
        for key in ("moveFromRow", "moveFromCol", "moveToRow", "moveToCol"):
            state[key] = rng.randint(-5, 105)
        state["flipScore"] = [[rng.randint(-10000, 50) for _ in range(8)] for _ in range(4)]
    elif pick == 3:
        for key in ("faceDownCount", "piecesOnBoard", "remainingPlus", "remainingMinus",
                    "cannonWeight"):
            state.pop(key, None)
    elif pick == 4:
        state["computerSide"] = -state["sideToMove"]
    elif pick == 5:
        state["cannonWeight"] = rng.randint(1, 3)
    return state


BAD_VALUES = [None, True, -1, 3, 99, 2**31, -(2**31) - 1, 2**64, 1.5, "x", [], [0], {}, [[0]],
              [0] * 7, [1, 2, 2, 2, 2, 2, 6], [[0] * 8] * 4, [[0, 0, 0, 0, 1]],
              [[9, 0, 0, 0, 1]], [[0, 0, 0, 0, 1]] * 9]
STATE_KEYS = ["board", "sideToMove", "computerSide", "sidesUndecided", "faceDownCount",
              "piecesOnBoard", "cannonWeight", "moveFromRow", "moveFromCol", "moveToRow",
              "moveToCol", "remainingPlus", "remainingMinus", "recentMoves",
              "distanceDivisor", "flipScore", "clock", "unknownKey"]


def broken(state):
    """The state with one or two keys spoilt, dropped or misspelt."""
    state = dict(state)
    for _ in range(rng.randint(1, 2)):
        key = rng.choice(STATE_KEYS)
        action = rng.randint(0, 5)
        if action == 0:
            state.pop(key, None)
        elif action == 1 and key == "board":
            row, col = rng.randrange(4), rng.randrange(8)
            board = [list(r) for r in state["board"]]
            board[row][col] = rng.choice([1, 15, 16, 31, 48, 18, 25, -16])
            state["board"] = board
        else:
            state[key] = rng.choice(BAD_VALUES)
    return state


def check_position(state, ply):
    stats["positions"] += 1
    if sum(1 for row in state["board"] for cell in row if cell) <= 10:
        stats["endgame"] += 1
    text = dump(with_extras(state, ply))
    compare(["state"], text)
    compare(["legal"], text)
    turn = compare(["turn"], text)
    if ply % 3 == 0:
        compare(["turn", "--level", "0"], text)
        compare(["turn", "--level", "2", "--budget", "20000"], text)
    if ply % 5 == 0:
        compare([rng.choice(["state", "legal", "turn"])], dump(broken(state)))
    return turn


def apply_random_action(state, legal):
    """Plays one of the listed moves and flips as a player would; the
    counters are left out, so the next command counts them from the board."""
    actions = [("flip", f) for f in legal["flips"]] + [("move", m) for m in legal["moves"]]
    if not actions:
        return None
    kind, where = rng.choice(actions)
    state = json.loads(json.dumps(state))
    board = state["board"]
    if kind == "flip":
        row, col = where
        board[row][col] -= 16
        if state["sidesUndecided"]:
            flipper = 1 if board[row][col] & 15 >= 8 else -1
            state["sidesUndecided"] = False
            state["computerSide"] = -flipper
            state["sideToMove"] = flipper
    else:
        fr, fc, tr, tc = where
        if board[tr][tc] == 0:
            recent = state["recentMoves"] + [[fr, fc, tr, tc, board[fr][fc] & 15]]
            state["recentMoves"] = recent[-8:]
        board[tr][tc] = board[fr][fc]
        board[fr][fc] = 0
    state["sideToMove"] = -state["sideToMove"]
    for key in ("faceDownCount", "piecesOnBoard", "remainingPlus", "remainingMinus",
                "cannonWeight"):
        state.pop(key)
    return compare(["state"], dump(state))


def walk_game(g):
    clock = first_clock + g
    rc, out, _ = compare(["deal", "--clock", str(clock)])
    state = json.loads(out)
    against_random = g % 2 == 1
    for ply in range(max_plies):
        state["clock"] = (clock + ply) % 2**32
        random_to_move = against_random and not state["sidesUndecided"] and \
            state["sideToMove"] != state["computerSide"]
        if random_to_move or (against_random and state["sidesUndecided"] and g % 4 == 3):
            stats["positions"] += 1
            text = dump(state)
            rc, out, _ = compare(["legal"], text)
            compare(["state"], text)
            result = apply_random_action(state, json.loads(out))
            if result is None:
                return
            state = json.loads(result[1])
            continue
        rc, out, _ = check_position(state, ply)
        turn = json.loads(out) if rc == 0 else None
        if turn is None or not turn["played"]:
            return
        state = turn["state"]
        if not against_random:
            state["computerSide"] = state["sideToMove"]
        kinds = [cell & 15 for row in state["board"] for cell in row if cell]
        if not state["sidesUndecided"] and (all(k >= 8 for k in kinds) or all(k < 8 for k in kinds)):
            return


for g in range(games):
    walk_game(g)

for clock in [0, 1, 2, 5, 99, 4294967295, 4294967294, 123456789] + \
        [rng.randrange(2**32) for _ in range(200)]:
    compare(["deal", "--clock", str(clock)])

for args in (["--games", "3", "--clock", "1700000000"],
             ["--games", "20", "--clock", "5", "--opponent", "random", "--seed", "3"],
             ["--games", "4", "--clock", "4294967290", "--max-plies", "300"],
             ["--games", "30", "--clock", "1710000000", "--opponent", "random"],
             ["--games", "2", "--clock", "0", "--max-plies", "1"],
             ["--games", "6", "--clock", "1700000000", "--max-plies", "180"],
             ["--games", "4", "--clock", "1800000000", "--levels", "0,1"],
             ["--games", "2", "--clock", "1900000000", "--levels", "2,1", "--budget", "20000"]):
    compare(["selfplay"] + args)
compare(["match", "--games", "6", "--clock", "1800000000", "--levels", "0,random"])

for args in ([], ["--help"], ["-h"], ["nope"], ["--nope"], ["deal"], ["deal", "--help"],
             ["legal", "--help"], ["state", "--help"], ["turn", "--help"],
             ["selfplay", "--help"], ["deal", "--clock"], ["deal", "--clock", "x"],
             ["deal", "--clock", "-1"], ["deal", "--clock", "4294967296"],
             ["deal", "--clock", "1", "--clock", "2"], ["deal", "--seed", "1"], ["deal", "7"],
             ["legal", "--clock", "1"], ["selfplay", "--games", "0", "--clock", "1"],
             ["selfplay", "--games", "1"], ["selfplay", "--games", "1", "--clock", "1",
                                            "--opponent", "human"],
             ["selfplay", "--games", "1", "--clock", "1", "--max-plies", "0"]):
    compare(args)
for text in (b"", b"{", b"[]", b"7", b"null", b'{"board":1}', b'{"sideToMove":1}'):
    for command in ("state", "legal", "turn"):
        compare([command], text)

print(f"cli-contract: {stats['positions']} positions ({stats['endgame']} computer turns with "
      f"10 pieces or fewer), {stats['runs']} commands compared, "
      f"{stats['differences']} differences")
sys.exit(1 if stats["differences"] else 0)
PYTHON
