#!/usr/bin/env python3
"""Prints the figures of a velinor_bench JSON run against their targets (CPU time)."""
import json
import sys

run = json.load(open(sys.argv[1]))
cases = {b["name"]: b for b in run["benchmarks"] if b.get("run_type") == "iteration"}


def ms(name):
    case = cases[name]
    scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[case["time_unit"]]
    return case["cpu_time"] * scale


def line(what, value, target, met):
    print(f"{what:<52} {value:>12} {target:>12}  {'met' if met else 'NOT MET'}")


print(f"load average at start: {run['context'].get('load_avg')}  (CPU time per case)")
draw = ms("BM_DrawFormula") / ms("BM_ReplayFormula")
line("formula drawn / raw replay", f"{draw:.2f}", "<= 1.3", draw <= 1.3)
load = ms("BM_LoadBank/100000")
line("100,000 molecules: load (ms)", f"{load:.1f}", "<= 40", load <= 40)
changes = [n for n in cases if n.startswith("BM_FamilyChange/") and n.endswith("/100000")]
worst = max(changes, key=ms)
line(f"100,000: worst family change (ms, {cases[worst]['label']})", f"{ms(worst):.2f}", "<= 5",
     ms(worst) <= 5)
remove = ms("BM_RemoveAnswered/100000")
line("100,000: answered question removed (ms)", f"{remove:.4f}", "<< 1", remove < 0.1)
memory = cases["BM_LoadBank/100000"]["memory_per_file_byte"]
line("100,000: memory / file size", f"{memory:.2f}", "<= 2", memory <= 2)
linear = ms("BM_LoadBank/1000000") / load
line("load 1,000,000 / 100,000", f"{linear:.1f}", "~ 10", linear < 13)
family = ms("BM_FamilyChange/14/1000000") / ms("BM_FamilyChange/14/100000")
line("family change 1,000,000 / 100,000", f"{family:.1f}", "~ 10", family < 13)
forms = ms("BM_LoadAcceptedForms/80000") / ms("BM_LoadAcceptedForms/8000")
# n log n through the index of names: about 12, where moving names between groups gave 100.
line("variantes.txt, merging lines: 80,000 / 8,000 pairs", f"{forms:.1f}", "~ 12", forms < 16)
judging = [n for n in cases if n.startswith("BM_JudgeAnswer/")]
worst = max(judging, key=ms)
line(f"slowest answer judged ({worst.split('/')[1]} bytes, ms)", f"{ms(worst):.3f}", "< 5",
     ms(worst) < 5)
reading = [n for n in cases if n.startswith("BM_ReadName/")]
slowest = max(reading, key=ms)
line("slowest name read, locants left out tried (ms)", f"{ms(slowest):.3f}", "< 5",
     ms(slowest) < 5)
first = ms("BM_FirstOtherMolecule")
line("first answer naming another molecule (ms)", f"{first:.2f}", "< 5", first < 5)
read = ms("BM_ReadProgress/100000")
line("progress of 100,000 answers: first read (ms)", f"{read:.1f}", "<= 100", read <= 100)
answer = ms("BM_AnswerRecorded")
line("progress: an answer recorded, file made (ms)", f"{answer:.2f}", "<= 2", answer <= 2)
mastery = ms("BM_MasteryAndRevision/100000")
line("100,000: « Mes progrès » and « Mes révisions » (ms)", f"{mastery:.1f}", "<= 100",
     mastery <= 100)
