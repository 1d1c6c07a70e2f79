#!/usr/bin/env python3
"""The WebAssembly kelvaro-cli must answer exactly as the desktop one.

Runs both programs on the same commands and compares what they print and
their exit status byte for byte: computer turns on positions sampled from
played-out games (each with its own clock reading, which seeds the flip
choice), whole self-play games, and input that must be refused. The only
field left out of the comparison is the self-play speed, which measures the
machine rather than the rules.

usage: same_answers.py NATIVE_CLI NODE WASM_CLI_JS
"""

import json
import subprocess
import sys

# Deal clocks of the sampled games and the plies sampled from each.
DEAL_CLOCKS = (0, 7, 86400, 1234567, 1700000000, 4294967000)
SAMPLED_PLIES = (0, 1, 6, 18, 40, 70)
LAST_PLY = max(SAMPLED_PLIES)

SELF_PLAY = (
    ["selfplay", "--games", "12", "--clock", "1700000000", "--max-plies", "240"],
    ["selfplay", "--games", "12", "--clock", "5", "--opponent", "random", "--seed", "3"],
)

REFUSED = (
    (["turn"], '{"board":'),
    (["legal"], '{"board":[[0]],"sideToMove":1,"computerSide":1}'),
    (["deal", "--clock", "-1"], ""),
    (["no-such-command"], ""),
)


class Programs:
    def __init__(self, native, node, wasm):
        self.native = [native]
        self.wasm = [node, wasm]

    @staticmethod
    def run(command, args, stdin):
        done = subprocess.run(command + args, input=stdin.encode(), capture_output=True, timeout=300)
        return done.returncode, done.stdout

    def native_json(self, args, stdin=""):
        status, out = self.run(self.native, args, stdin)
        if status != 0:
            raise SystemExit(f"desktop kelvaro-cli {' '.join(args)} failed with status {status}")
        return json.loads(out)

    def both(self, args, stdin=""):
        return self.run(self.native, args, stdin), self.run(self.wasm, args, stdin)


def sampled_positions(programs):
    """States met while the desktop engine plays each deal on, with the
    clock moved on by one second a ply."""
    positions = []
    for clock in DEAL_CLOCKS:
        state = programs.native_json(["deal", "--clock", str(clock)])
        for ply in range(LAST_PLY + 1):
            state["clock"] = (clock + ply) % 2**32
            if ply in SAMPLED_PLIES:
                positions.append((f"deal {clock} ply {ply}", json.dumps(state)))
            turn = programs.native_json(["turn"], json.dumps(state))
            if not turn["played"]:
                break
            state = turn["state"]
    return positions


def without_speed(output):
    answer = json.loads(output)
    answer["summary"].pop("computerTurnsPerSecond")
    return answer


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    programs = Programs(*sys.argv[1:])
    differences = []

    positions = sampled_positions(programs)
    for name, state in positions:
        native, wasm = programs.both(["turn"], state)
        if native != wasm or native[0] != 0:
            differences.append(f"turn on {name}: desktop {native!r}\n  wasm {wasm!r}")

    for args in SELF_PLAY:
        (native_status, native_out), (wasm_status, wasm_out) = programs.both(args)
        if native_status != 0 or wasm_status != 0 or without_speed(native_out) != without_speed(wasm_out):
            differences.append(f"{' '.join(args)}: desktop {native_out!r}\n  wasm {wasm_out!r}")

    for args, stdin in REFUSED:
        native, wasm = programs.both(args, stdin)
        if native != wasm or native[0] != 2:
            differences.append(f"{' '.join(args)} < {stdin!r}: desktop {native!r}, wasm {wasm!r}")

    for difference in differences:
        print("DIFFERENT:", difference)
    print(f"{len(positions)} computer turns, {len(SELF_PLAY)} self-play runs and "
          f"{len(REFUSED)} refused inputs compared; {len(differences)} differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
