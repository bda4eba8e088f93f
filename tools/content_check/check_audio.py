"""Measures the game's WAV clips: length, peak and RMS level (dBFS), and the
edges that would click (the first and last sample, and for music loops the
jump from the last sample back to the first). Exit code 1 when a clip peaks
above the limit or starts, ends or loops on a step larger than the allowed
one. Standard library only (for when sox is not installed).

    check_audio.py FOLDER... [--peak-db -1] [--edge 0.02] [--loops NAME,...]
"""

import argparse
import array
import math
import os
import sys
import wave


def read_samples(path):
    """(rate, samples in -1..1) of a 16-bit PCM WAV file (channels mixed to mono)."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("%s: only 16-bit PCM is measured" % path)
        channels, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    if channels > 1:
        data = [sum(data[i:i + channels]) / channels for i in range(0, len(data), channels)]
    return rate, [v / 32768.0 for v in data]


def db(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def measure(samples, rate):
    """Facts of one clip: seconds, peak_db, rms_db, start, end, seam (absolute sample steps)."""
    if not samples:
        return {"seconds": 0.0, "peak_db": float("-inf"), "rms_db": float("-inf"), "start": 0.0, "end": 0.0,
                "seam": 0.0}
    peak = max(abs(v) for v in samples)
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    return {"seconds": len(samples) / rate, "peak_db": db(peak), "rms_db": db(rms), "start": abs(samples[0]),
            "end": abs(samples[-1]), "seam": abs(samples[-1] - samples[0])}


def problems(name, facts, peak_limit_db, edge, loop):
    found = []
    if facts["peak_db"] > peak_limit_db:
        found.append("%s peaks at %.2f dBFS, above %.2f" % (name, facts["peak_db"], peak_limit_db))
    if facts["start"] > edge or facts["end"] > edge:
        found.append("%s starts or ends on a step of %.3f (clicks)" % (name, max(facts["start"], facts["end"])))
    if loop and facts["seam"] > edge:
        found.append("%s jumps %.3f where it loops" % (name, facts["seam"]))
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folders", nargs="+")
    parser.add_argument("--peak-db", type=float, default=-1.0)
    parser.add_argument("--edge", type=float, default=0.02)
    parser.add_argument("--loops", default="Stage1,Stage1SpeedUp,Stage2")
    args = parser.parse_args(argv)
    loops = set(filter(None, args.loops.split(",")))
    errors = []
    print("%-16s %8s %9s %9s" % ("clip", "seconds", "peak dB", "rms dB"))
    for folder in args.folders:
        for file in sorted(os.listdir(folder)):
            if not file.lower().endswith(".wav"):
                continue
            name = os.path.splitext(file)[0]
            rate, samples = read_samples(os.path.join(folder, file))
            facts = measure(samples, rate)
            print("%-16s %8.2f %9.2f %9.2f" % (name, facts["seconds"], facts["peak_db"], facts["rms_db"]))
            errors += problems(name, facts, args.peak_db, args.edge, name in loops)
    for e in errors:
        print("error: " + e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
