"""The audio checker's rules: levels in dBFS and the edges that click."""

import math
import os
import struct
import tempfile
import unittest
import wave

import check_audio


def write_wav(path, samples, rate=8000):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def tone(peak, n=800, fade=True):
    """A 400 Hz sine at 8 kHz, optionally faded in and out over 80 samples."""
    out = []
    for i in range(n):
        env = min(1.0, i / 80, (n - 1 - i) / 80) if fade else 1.0
        out.append(peak * env * math.cos(2 * math.pi * 400 * i / 8000))
    return out


class CheckAudioTest(unittest.TestCase):
    def test_levels_and_problems(self):
        cases = [
            # (name, samples, loop, problem words expected)
            ("quiet faded tone", tone(0.5), False, []),
            ("too loud", tone(0.95), False, ["peaks"]),
            ("starts on a step", tone(0.5, fade=False), False, ["clicks"]),
            ("loop that jumps", [-0.015] + [0.3] * 10 + [0.015], True, ["loops"]),
            ("same clip as a one-shot", [-0.015] + [0.3] * 10 + [0.015], False, []),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, samples, loop, words in cases:
                with self.subTest(name):
                    path = os.path.join(folder, "clip.wav")
                    write_wav(path, samples)
                    rate, read = check_audio.read_samples(path)
                    facts = check_audio.measure(read, rate)
                    self.assertAlmostEqual(facts["seconds"], len(samples) / 8000)
                    found = check_audio.problems(name, facts, -1.0, 0.02, loop)
                    self.assertEqual(len(found), len(words), found)
                    for word, problem in zip(words, found):
                        self.assertIn(word, problem)

    def test_peak_of_half_scale_is_minus_six_db(self):
        facts = check_audio.measure([0.0, 0.5, -0.25, 0.0], 8000)
        self.assertAlmostEqual(facts["peak_db"], 20 * math.log10(0.5))
        self.assertEqual(check_audio.measure([], 8000)["peak_db"], float("-inf"))


if __name__ == "__main__":
    unittest.main()
