#!/usr/bin/env python3
"""Writes varied game directories for comparing what two builds of torqlet-cli resave.

    scripts/generate-games.py OUTDIR [COUNT] [SEED]

Each directory OUTDIR/gameN/data holds a handling file, a definition file and a colour file
with ordinary lines and the quirks that readers must survive: bad codes, short and long rows,
lone carriage returns, NUL bytes, duplicates, special lines before their vehicle, huge and
tiny numbers, unknown classes and wheels, sections out of order, pairs naming no colour.
The same seed gives the same directories.
"""
import os
import random
import sys

CLASSES = ["big", "normal", "poorfamily", "richfamily", "executive", "leisureboat", "ignore",
           "worker", "taxi", "workerboat", "motorbike", "moped", "Normal", "unknownclass"]
TYPES = ["car", "boat", "bike", "plane", "heli", "Car", "BIKE", "truck"]


def number(rng):
    choice = rng.random()
    if choice < 0.6:
        return f"{rng.uniform(-50, 5000):.{rng.randint(0, 4)}f}"
    if choice < 0.7:
        return str(rng.randint(-100000, 100000))
    if choice < 0.75:
        return rng.choice(["1e39", "-1e400", "3.4e38", "1e-50", "0.125", "0.005", "-0.001"])
    if choice < 0.8:
        return rng.choice(["abc", "1,5", "+7", "-.5", ".", "0x1A", "12abc"])
    return f"{rng.uniform(0, 2):.2f}"


def vehicle_line(rng, name):
    fields = [name]
    for column in range(1, 33):
        if column == 15:
            fields.append(rng.choice("FR4") if rng.random() > 0.03 else rng.choice("f4XR"))
        elif column == 16:
            fields.append(rng.choice("PDE") if rng.random() > 0.03 else rng.choice("pEZ"))
        elif column == 19:
            fields.append(rng.choice("01") if rng.random() > 0.03 else "2")
        elif column == 30:
            digits = "".join(rng.choice("0123456789ABCDEF") for _ in range(rng.randint(1, 7)))
            fields.append(digits if rng.random() > 0.04 else rng.choice(["2a01", "12345678", "G"]))
        elif column in (8, 12, 25, 31, 32):
            fields.append(str(rng.randint(-5, 120)) if rng.random() > 0.1 else number(rng))
        else:
            fields.append(number(rng))
    shape = rng.random()
    if shape < 0.04:
        fields = fields[: rng.randint(1, 32)]
    elif shape < 0.07:
        fields += ["extra", "9"]
    separators = [rng.choice([" ", "\t", "  ", " \t "]) for _ in fields]
    line = "".join(f + s for f, s in zip(fields, separators)).rstrip(" \t")
    if rng.random() < 0.03:
        line = " " + line
    return line


def special_line(rng, kind, name):
    count = {"%": 14, "!": 15, "$": 18}[kind]
    values = [number(rng) for _ in range(count)]
    if rng.random() < 0.05:
        values = values[: rng.randint(0, count - 1)]
    return kind + rng.choice([" ", "\t", ""]) + name + " " + "\t".join(values)


def handling_file(rng, names):
    lines = ["; generated handling file", ";"]
    for name in names:
        if rng.random() < 0.05:
            lines.append(special_line(rng, rng.choice("%!$"), name))  # before its vehicle
        lines.append(vehicle_line(rng, name))
        if rng.random() < 0.15:
            lines.append(special_line(rng, rng.choice("%!$"), name))
        if rng.random() < 0.03:
            lines.append(vehicle_line(rng, name))  # duplicate
        if rng.random() < 0.02:
            lines.append(rng.choice(["", "   ", "\t", "; comment", "%", "!ONLY", "$ X 1"]))
        if rng.random() < 0.01:
            lines.append(vehicle_line(rng, "LONGLINE") + " " * 1100 + "1")
        if rng.random() < 0.01:
            lines.append(vehicle_line(rng, name + "Q") + "\rTAIL 1 2")
    if rng.random() < 0.2:
        lines.append(special_line(rng, "%", "NOSUCHVEHICLE"))
    ending = rng.choice(["\r\n", "\n", "\r\n"])
    text = ending.join(lines) + (ending if rng.random() < 0.8 else "")
    if rng.random() < 0.05:
        text += "\x00AFTERNUL 1 2 3\n"
    return text.encode("latin-1")


def definition_file(rng, names):
    lines = ["# generated definitions", "objs"]
    wheels = []
    for i in range(rng.randint(0, 8)):
        model_id = 250 + i
        wheels.append(model_id)
        lines.append(f"{model_id}, wheel_{rng.choice(['a', 'bb', 'smallcar'])}{i}, vehicle, 1, 20, 0")
    lines.append("300, palmtree, veg, 1, 150")
    if rng.random() < 0.1:
        lines.append("301, short, x")
    lines.append(rng.choice(["end", "END", " end "]))
    lines.append("cars")
    for i, name in enumerate(names):
        if rng.random() < 0.1:
            continue
        vtype = rng.choice(TYPES)
        fields = [str(400 + i), name.lower(), name.lower()[:7], vtype, name, name[:7], "null",
                  rng.choice(CLASSES), "10", "7", rng.choice(["0", "31ff", "1f10"])]
        if rng.random() < 0.8:
            fields.append(str(rng.choice(wheels + [999, 0])) if wheels else "0")
            if rng.random() < 0.85:
                fields.append(number(rng))
        if rng.random() < 0.03:
            fields = fields[: rng.randint(3, 10)]
        separator = rng.choice([", ", ",\t", ",", " "])
        lines.append(separator.join(fields))
        if rng.random() < 0.03:
            lines.append("# comment inside cars")
        if rng.random() < 0.02:
            lines.append("")
    lines.append("end")
    if rng.random() < 0.3:
        lines += ["tobj", "310, sign, lights, 1, 200, 0, 20, 6", "end"]
    ending = rng.choice(["\r\n", "\n"])
    return (ending.join(lines) + ending).encode("latin-1")


def colour_file(rng, names):
    lines = ["# generated colours", "col"]
    palette = rng.randint(0, 40)
    for i in range(palette):
        name = rng.choice(["", "\t\tred", "\t\tblue", "\t\tgrey", "\t\twhite"])
        lines.append(f"{rng.randint(0, 300)},{rng.randint(0, 255)},{rng.randint(-1, 255)}"
                     f"\t\t# {i} colour {i}{name}")
    if rng.random() < 0.1:
        lines.append("12,34")
    lines.append("end")
    lines.append("car")
    for name in names:
        if rng.random() < 0.2:
            continue
        pairs = [f"{rng.randint(0, palette + 3)},{rng.randint(0, palette + 3)}"
                 for _ in range(rng.randint(0, 9))]
        if rng.random() < 0.03:
            pairs.append("7")
        lines.append(name.lower() + ", " + " ".join(pairs))
        if rng.random() < 0.02:
            lines.append(name.lower() + ", 1,1")  # duplicate set
    lines.append("end")
    if rng.random() < 0.1:
        lines.append("stray line")
    ending = rng.choice(["\r\n", "\n"])
    return (ending.join(lines) + ending).encode("latin-1")


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    for game in range(count):
        rng = random.Random(seed * 100003 + game)
        names = []
        for _ in range(rng.randint(1, 120)):
            length = rng.randint(1, 15)
            names.append("".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") for _ in range(length)))
        data = os.path.join(out, f"game{game}", "data")
        os.makedirs(data, exist_ok=True)
        files = {"handling.cfg": handling_file, "default.ide": definition_file,
                 "carcols.dat": colour_file}
        for file_name, make in files.items():
            if rng.random() < 0.03:
                continue  # a missing file
            with open(os.path.join(data, file_name), "wb") as handle:
                handle.write(make(rng, names))


if __name__ == "__main__":
    main()
