#!/usr/bin/env python3
"""The rules of check_coroutine_waits.py, on small source texts."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_coroutine_waits as check  # noqa: E402


class CoroutineWaitRules(unittest.TestCase):
    def test_each_form_is_found_or_passed(self):
        cases = [
            ("a Ref captured inside the wait", "co_await engine::WaitUntil([rolling] { return !rolling; });",
             [(1, ["rolling"])]),
            ("copies of everything", "co_await WaitUntil([=] { return ready; });", [(1, ["="])]),
            ("an init capture", "co_await WaitUntil([core = tween.Core()]() { return !core; });",
             [(1, ["core = tween.Core()"])]),
            ("one value among references", "co_await WaitUntil([this, id, &result] { return Done(id); });",
             [(1, ["id"])]),
            ("two lambdas over lines", "x();\nco_await Fade([ref] { return ref->a(); },\n"
             "  [ref](Color c) { ref->Set(c); }, 1.0f);", [(2, ["ref", "ref"])]),
            ("this and references only", "co_await WaitUntil([this, &request] { return request.IsDone(); });", []),
            ("the wait named first", "auto rolled = WaitUntil([rolling] { return !rolling; });\nco_await rolled;",
             []),
            ("a subscript is no lambda", "co_await Wait(delays[index]);", []),
            ("a lambda after the statement", "co_await WaitSeconds(1);\nauto f = [ref] { return ref; };", []),
            ("in a comment", "// co_await WaitUntil([lamp] { return lamp->Ready(); });\nco_await Next();", []),
            ("an operator's definition", "Awaiter operator co_await(const Tween& t) {\n"
             "  return Awaiter{WaitUntil([core] { return !core; })};\n}", []),
            ("in a string", 'Log("co_await WaitUntil([lamp] { })");', []),
            ("a lambda inside the awaited call's block",
             "if (a) { co_await WaitFor(h); }\nStart([ball] { ball->Go(); });", []),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(check.problems_in(text), expected)

    def test_a_folder_with_one_unsafe_wait_fails(self):
        import tempfile

        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "Ok.cpp"), "w") as f:
                f.write("Sequence A() { co_await WaitSeconds(1); }\n")
            with open(os.path.join(folder, "Bad.cpp"), "w") as f:
                f.write("Sequence B(Ref r) {\n  co_await WaitUntil([r] { return !r; });\n}\n")
            self.assertEqual(check.main(["check", folder]), 1)
            os.remove(os.path.join(folder, "Bad.cpp"))
            self.assertEqual(check.main(["check", folder]), 0)


if __name__ == "__main__":
    unittest.main()
