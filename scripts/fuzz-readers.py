#!/usr/bin/env python3
"""Mutation runs of the readers of outside files.

Each run takes a sound file of one kind, changes it a little (numbers replaced by nan, inf,
1e308, counts beyond the int range or the file, negative sizes; bytes replaced, lines dropped
or doubled) and lets the program `readfuzz` (target readfuzz, in build/tools) read it with the
program's reader. A run fails when the reader crashes, takes longer than the time limit, or lets
a number that is not finite reach the model ("nonfinite"). The failing files are kept.

    scripts/fuzz-readers.py [--build build] [--runs 2000] [--seed 1] [--limit 5] [kind ...]

Kinds: data pvl val def nail param actions net result (all when none is given).
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SPECIAL = ["nan", "inf", "-inf", "NAN", "1e308", "-1e308", "1.7976931348623157e308",
           "2147483647", "-2147483648", "-2147483649", "4294967296", "4294967297",
           "9223372036854775808", "16777217", "-16777217", "1e20", "1e21", "-1", "-2.0", "0",
           "0.0", "999999999", "-999999999", "1e-320"]

NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def seeds():
    """The sound files of each kind: name in the run folder and bytes."""
    golden_actions = (
        b"2\n0x0 1 \xaeEigengewicht\xaf 10 1\nTXB13\n\xaeNotiz\x01Zeile 2\xaf\n#EOC\n0 1 1 1 0\n2\n"
        b"0x1 2 \xaeKind\xaf 21 0\n20\n0 0\n0x1e 1 \xaeEltern\xaf 20 0\n-1\n0 0\n1\n"
        b"0x1 1 \xaeLF1\xaf 11 0\n21\n0\n0\n0x1 9999999 \xaeImperfektionen\xaf 9999999 0\n"
        b"0 0 0 3 0\n0\n1\n0x0 50001 \xaeImp1\xaf 50001 0\n-1\n0 2\n7 4 0\n 2 1 1 5 2 3 4\n"
        b" 1.000000e-01 2.500000e+00 1.350000e+00 1.000000e+00\n0\n")
    net = (b"NODES 4\n1 0 0 1 1\n2 1000 0 2 1 0.5\n3 1000 1000 3 1\n4 0 1000 1 2\n\n"
           b"ELEMENTS 2\n1 1 2 3 1\n2 1 3 4 1\n")
    row = b"0.003 0.004 0.5 7 8 9"
    fem = b""
    for lc in (1, 2):
        fem += b"\nAREARESULTS_%d\n" % lc
        for n in range(1, 5):
            fem += b"%d %s\n" % (n, row)
        fem += b"\nLINERESULTS_%d\n 1 1 1 1 1\n 1 2 1 1 1\n0\n" % lc
        fem += b"\nSUMMARY_%d\n1 2 3\n4 5 6\n7 8 9\n1 1 1\n" % lc
    return {
        "data": [("P_00.inp", read(os.path.join(ROOT, "examples/wand/wand_00.inp")))],
        "pvl": [("list.pvl", read(os.path.join(ROOT, "platform/pvlview/tests/data/Muster.pvl"))),
                ("list.pvl", read(os.path.join(ROOT, "platform/pvlview/tests/data/PvlTabelle.pvl")))],
        "val": [("nachweis.val",
                 b"; Werte\nEurocode_psi_0: 0.8 0.7 1 0.7 0.7 0 0.5 0.6 0.6 1 0.8\n"
                 b"Eurocode_gamma_sup1_norm: 1.4 1.5 1.35 1 1 0\n"
                 b"DIN1045_psi_2: 0.4 0.6 0.8 0.6 0.3 0 0 0 0 1 0.5\n")],
        "def": [("nachweis.def", read(os.path.join(ROOT, "data/nachweis.def")))],
        "nail": [("ec5_nagel.dat", read(os.path.join(ROOT, "data/catalogues/ec5_nagel.dat")))],
        "param": [("param.txt", b"3 4 1\n 7 -3 2\n 1.5e-01 2.5e+00 1.35 1.0\n\xaeName\xaf\n")],
        "actions": [("actions.txt", golden_actions)],
        "net": [("w.net", net)],
        "result": [("B1_00_fem.fem", fem)],
    }


def mutate(data, rng):
    data = bytearray(data)
    for _ in range(rng.randint(1, 6)):
        choice = rng.random()
        numbers = list(NUMBER.finditer(bytes(data)))
        if choice < 0.6 and numbers:
            m = rng.choice(numbers)
            data[m.start():m.end()] = rng.choice(SPECIAL).encode()
        elif choice < 0.7 and data:
            at = rng.randrange(len(data))
            data[at] = rng.randrange(256)
        elif choice < 0.8 and data:
            at = rng.randrange(len(data))
            del data[at:at + rng.randint(1, 40)]
        else:
            lines = bytes(data).split(b"\n")
            if len(lines) > 1:
                at = rng.randrange(len(lines))
                if rng.random() < 0.5:
                    del lines[at]
                else:
                    lines.insert(at, lines[at])
                data = bytearray(b"\n".join(lines))
    return bytes(data)


def run_one(program, kind, folder, name, bytes_, limit):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(bytes_)
    if kind == "result":
        with open(os.path.join(folder, "B1_00_fem.net"), "wb") as f:
            f.write(seeds()["net"][0][1])
    target = folder if kind in ("val", "def", "nail", "result") else path
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", DATA=folder)
    start = time.monotonic()
    try:
        p = subprocess.run([program, kind, target], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, env=env, timeout=limit, cwd=folder)
    except subprocess.TimeoutExpired:
        return "hang", time.monotonic() - start
    took = time.monotonic() - start
    if p.returncode != 0:
        return "crash %d" % p.returncode, took
    if b"nonfinite" in p.stdout.splitlines():
        return "nonfinite", took
    return "", took


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=5.0, help="seconds before a run counts as a hang")
    ap.add_argument("--keep", default=os.path.join(ROOT, "build", "fuzz-failures"))
    ap.add_argument("kinds", nargs="*")
    args = ap.parse_args()
    program = os.path.join(args.build, "tools", "readfuzz")
    if not os.access(program, os.X_OK):
        sys.exit("readfuzz fehlt: cmake --build %s --target readfuzz" % args.build)
    all_seeds = seeds()
    kinds = args.kinds or list(all_seeds)
    failed = 0
    for kind in kinds:
        rng = random.Random("%s-%d" % (kind, args.seed))
        counts = {}
        slowest = 0.0
        for run in range(args.runs):
            name, sound = rng.choice(all_seeds[kind])
            mutant = mutate(sound, rng)
            with tempfile.TemporaryDirectory(prefix="readfuzz-") as folder:
                verdict, took = run_one(program, kind, folder, name, mutant, args.limit)
            slowest = max(slowest, took)
            counts[verdict or "ok"] = counts.get(verdict or "ok", 0) + 1
            if verdict:
                failed += 1
                os.makedirs(args.keep, exist_ok=True)
                keep = os.path.join(args.keep, "%s-%d-%s" % (kind, run, name))
                with open(keep, "wb") as f:
                    f.write(mutant)
                print("%s run %d: %s (%s)" % (kind, run, verdict, keep), flush=True)
        print("%-8s %d runs: %s; slowest %.2f s" % (kind, args.runs,
              ", ".join("%s %d" % kv for kv in sorted(counts.items())), slowest), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
