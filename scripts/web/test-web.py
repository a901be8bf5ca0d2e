#!/usr/bin/env python3
"""The browser build in headless Chromium: a scripted run that opens two games from
their launcher tiles and plays them (the page address carries the input script, as
`funfair --script` reads it), then a reload of the page that must still hold the best
score, the connectivity probe through fetch, the browser's own mouse, touch and key
events, an outside link in a new tab and the message without WebGL2. Fails on a blank
canvas or on any error in the console.
Closes with the download size and the first-frame time against the desktop's.

    test-web.py SITE_DIR [--desktop BUILD/funfair]
"""
import argparse
import base64
import gzip
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web"))
sys.path.insert(0, str(ROOT / "scripts" / "web"))
from chromium import Chromium, DevToolsError  # noqa: E402
import serve  # noqa: E402

# The canvas is 540 x 960 here. Rad Oder (tile "sky"): a few taps, back to the
# launcher, then Dorude: taps that hop forward until it is run over, which sets its best
# score. A tile shows an interstitial once one has loaded, which the script closes (a
# warning when there was none).
PLAY_SECONDS = 24
SCRIPT = "\n".join(
    ["0.5 click sky", "1.3 click CloseInterstitial"]
    + [f"{t}.0 tap 75 200\n{t}.5 tap 200 200" for t in range(2, 9)]
    + ["9.0 back", "9.5 back", "11.0 click Dorude", "11.8 click CloseInterstitial"]
    + [f"{t}.0 tap 75 200\n{t}.5 tap 200 200" for t in range(12, 23)]
    + ["17.2 screenshot /capture.png"])
TILES = ("sky", "Dorude")
# Where the launcher draws the Dorude tile on a 540 x 960 page, in CSS pixels.
DORUDE_TILE = (425, 570)
LAST_SCENE = "Dorude"
BEST_SCORE_KEY = "HIGHSCORECROSY"
# Every host name fails to resolve: the test server is reached by its address only.
OFFLINE = ("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",)


def png_pixels(data):
    """(width, height, rows of RGB(A) tuples) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width = 8, b"", 0
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour = body[8], body[9]
            assert depth == 8 and colour in (2, 6), f"PNG of depth {depth}, colour type {colour}"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    return width, height, rows, channels


def looks_drawn(png):
    """True when a grid of samples shows a picture: many colours, none covering nearly all."""
    width, height, rows, channels = png_pixels(png)
    samples = [tuple(rows[y][x * channels:x * channels + 3])
               for y in range(0, height, max(1, height // 48)) for x in range(0, width, max(1, width // 27))]
    common = max(samples.count(c) for c in set(samples))
    return len(set(samples)) >= 8 and common < 0.9 * len(samples)


def page_url(port, script=None, args=""):
    query = {}
    if script is not None:
        query["script"] = script
    if args:
        query["args"] = args
    return f"http://127.0.0.1:{port}/" + ("?" + urllib.parse.urlencode(query) if query else "")


def desktop_first_frame(binary, runs=5):
    """Median wall time of cold starts of the desktop app in a window to its first frame
    (process start to exit after --frames 1), on one virtual display started beforehand,
    and how many starts it is the median of; None when none could be timed."""
    if not binary or not shutil.which("Xvfb"):
        return None
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        display = os.read(read_end, 64).decode().strip()
        os.close(read_end)
        env = {**os.environ, "DISPLAY": f":{display}"}
        env.pop("WAYLAND_DISPLAY", None)
        times = []
        for _ in range(runs):
            with tempfile.TemporaryDirectory() as data:
                start = time.monotonic()
                run = subprocess.run([binary, "--frames", "1", "--data-dir", data], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                if run.returncode != 0:
                    # A figure for the note, not a check of the desktop app (make test has
                    # those): say why a start is left out rather than stop the browser test.
                    last = run.stderr.strip().splitlines()[-1:] or [""]
                    print(f"test-web: a desktop start on :{display} exited {run.returncode}, left out: {last[0]}")
                    continue
                times.append(time.monotonic() - start)
        return (statistics.median(times), len(times)) if times else None
    finally:
        xvfb.terminate()
        xvfb.wait()


def mouse_click(page, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        page.browser.pump(0.1)


def touch_tap(page, x, y):
    page.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    page.browser.pump(0.1)
    page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def key_press(page, key, code):
    for kind in ("rawKeyDown", "keyUp"):
        page.send("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": key,
                                             "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code})
        page.browser.pump(0.1)


# The browser's own input, as a player gives it: (what, steps, the scene at the end).
REAL_INPUT_CASES = [
    ("a mouse click on a tile", [lambda p: mouse_click(p, *DORUDE_TILE)], "Dorude"),
    ("a touch on a tile", [lambda p: touch_tap(p, *DORUDE_TILE)], "Dorude"),
    ("Escape in a game", [lambda p: mouse_click(p, *DORUDE_TILE), lambda p: p.browser.pump(1.5),
                          lambda p: key_press(p, "Escape", 27)], "Menu"),
]


def check_real_input(page, port, failures):
    for what, steps, scene in REAL_INPUT_CASES:
        seen = len(page.console_lines())
        page.navigate(page_url(port, args="--seconds 7 --dump-scene"))
        page.wait_for("window.funfairFirstFrameMs", timeout=120)
        page.browser.pump(1.5)
        for step in steps:
            step(page)
        page.wait_for("window.funfairExitCode !== undefined", timeout=60)
        page.browser.pump(0.3)
        ended = [text for _, text in page.console_lines()[seen:] if text.startswith("scene: ")]
        if ended != [f"scene: {scene}"]:
            failures.append(f"{what}: the run ended in {ended or 'no scene'}, not {scene}")


def check_probe(page, port, failures):
    """The connectivity probe goes through the browser's fetch: pointed (funfair.ini in
    the stored data folder) at a page of this server, it finds the app online."""
    page.evaluate(f"FS.writeFile('/data/funfair.ini', "
                  f"'connectivityProbeAddress = http://127.0.0.1:{port}/page.css\\n'); 1")
    page.evaluate("FS.syncfs(false, function () { window.funfairIniStored = true; }); 1")
    page.wait_for("window.funfairIniStored", timeout=30)
    seen = len(page.console_lines())
    page.navigate(page_url(port, args="--seconds 4"))
    page.wait_for("window.funfairExitCode !== undefined", timeout=120)
    page.browser.pump(0.3)
    answers = [text for _, text in page.console_lines()[seen:] if text.startswith("Connectivity: ")]
    if answers != ["Connectivity: Online"]:
        failures.append(f"the probe of this server answered {answers or 'nothing'}")


def check_outside_link(port, failures):
    """The launcher's social link opens in a new tab. Popups are allowed here because a
    scripted click carries no user gesture; no host name resolves, so nothing leaves
    the machine."""
    with Chromium(window=(540, 960), extra_args=("--disable-popup-blocking", *OFFLINE)) as browser:
        browser.send("Target.setDiscoverTargets", {"discover": True})
        page = browser.open_page()
        page.navigate(page_url(port, "1.0 click facebook", "--seconds 3"))
        page.wait_for("window.funfairFirstFrameMs", timeout=120)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and not opened_tabs(browser):
            browser.pump(0.25)
        if not opened_tabs(browser):
            failures.append("the social link opened no tab")


def opened_tabs(browser):
    return [params["targetInfo"]["url"] for _, method, params in browser.events
            if method in ("Target.targetCreated", "Target.targetInfoChanged")
            and params["targetInfo"].get("type") == "page" and params["targetInfo"]["url"].startswith("https://")]


def check_every_scene(page, port, failures, seconds=5):
    """Every scene of the catalogue (the page lists it) under a seeded monkey: each run
    must end by itself with exit code 0 and no console error."""
    seen = len(page.console_lines())
    page.navigate(page_url(port, args="--list-scenes"))
    page.wait_for("window.funfairExitCode !== undefined", timeout=120)
    page.browser.pump(0.3)
    scenes = [text.split("\t", 1)[1] for _, text in page.console_lines()[seen:]
              if "\t" in text and text.split("\t", 1)[0].isdigit()]
    if not scenes:
        failures.append("--list-scenes listed nothing")
    for scene in scenes:
        seen = len(page.console_lines())
        page.navigate(page_url(port, args=f'--scene "{scene}" --monkey {seconds} --seed 7'))
        try:
            code = page.wait_for("window.funfairExitCode !== undefined && String(window.funfairExitCode)",
                                 timeout=seconds * 12 + 60)
        except DevToolsError:
            code = "none (timed out)"
        page.browser.pump(0.2)
        errors = [text for level, text in page.console_lines()[seen:] if level == "error"]
        if code != "0" or errors:
            failures.append(f"scene {scene} under the monkey: exit code {code}, errors {errors[:3]}")
    print(f"test-web: {len(scenes)} scenes played by the monkey for {seconds} s each")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--desktop", help="the desktop funfair binary, for the cold-start comparison")
    parser.add_argument("--port", type=int, default=0, help="0: any free port")
    parser.add_argument("--every-scene", action="store_true",
                        help="also play every scene of the catalogue under the monkey (a few minutes)")
    options = parser.parse_args()

    server = serve.make_server(str(options.site), options.port, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    failures = []

    with Chromium(window=(540, 960), extra_args=OFFLINE) as browser:
        page = browser.open_page()
        started = time.monotonic()
        page.navigate(page_url(port, SCRIPT, f"--seconds {PLAY_SECONDS} --seed 3 --dump-scene"))
        first_frame_ms = page.wait_for("window.funfairFirstFrameMs", timeout=180)
        print(f"test-web: first frame after {first_frame_ms / 1000:.2f} s", flush=True)
        page.wait_for("Module.dataStored && 1", timeout=30)

        browser.pump(3)
        if not looks_drawn(page.screenshot()):
            failures.append("the launcher's canvas is blank")
        # Well into the second game.
        browser.pump(max(0, started + first_frame_ms / 1000 + 18 - time.monotonic()))
        if not looks_drawn(page.screenshot()):
            failures.append("the second game's canvas is blank")
        code = page.wait_for("window.funfairExitCode !== undefined && String(window.funfairExitCode)",
                             timeout=PLAY_SECONDS * 6)
        if code != "0":
            failures.append(f"the scripted run ended with exit code {code}")
        page.wait_for("Module.dataStored()", timeout=30)
        # The app's own screen capture (WebGL2 reads the frame back as RGBA).
        capture = page.evaluate("(function () { try { var b = FS.readFile('/capture.png'); var s = '';"
                                " for (var i = 0; i < b.length; i++) s += String.fromCharCode(b[i]);"
                                " return btoa(s); } catch (e) { return ''; } })()")
        if not capture or not looks_drawn(base64.b64decode(capture)):
            failures.append("the app's screen capture is " + ("blank" if capture else "missing"))
        played = page.console_lines()
        for tile in TILES:
            if any(f"click {tile}: no active button" in text for _, text in played):
                failures.append(f"the launcher had no tile {tile} to click")
        if not any(text == f"scene: {LAST_SCENE}" for _, text in played):
            failures.append(f"the run did not end in {LAST_SCENE}")

        page.navigate(page_url(port, args="--dump-prefs"))
        page.wait_for("window.funfairExitCode !== undefined", timeout=120)
        browser.pump(0.5)
        lines = page.console_lines()[len(played):]
        stored = {}
        for _, text in lines:
            parts = text.split("\t")
            if len(parts) == 3 and parts[1] == "int":
                stored[parts[0]] = int(parts[2])
        if stored.get(BEST_SCORE_KEY, 0) <= 0:
            failures.append(f"after the reload, best score {BEST_SCORE_KEY} is {stored.get(BEST_SCORE_KEY, 'missing')}")
        print(f"test-web: after the reload, {BEST_SCORE_KEY} = {stored.get(BEST_SCORE_KEY)}")
        check_probe(page, port, failures)
        check_real_input(page, port, failures)
        if options.every_scene:
            check_every_scene(page, port, failures)
        for level, text in page.console_lines():
            if level == "error":
                failures.append(f"console error: {text}")

    # A browser without WebGL2 gets the page's message, not a broken canvas.
    check_outside_link(port, failures)
    with Chromium(window=(540, 960), extra_args=("--disable-3d-apis", *OFFLINE)) as browser:
        page = browser.open_page()
        page.navigate(page_url(port))
        message = page.wait_for("document.getElementById('message') && !document.getElementById('message').hidden"
                                " && document.getElementById('message').textContent", timeout=30)
        if "WebGL 2" not in message:
            failures.append(f"without WebGL2 the page says: {message!r}")

    server.shutdown()
    sizes = {}
    for name in ("funfair.wasm", "funfair.data", "funfair.js", "funfair.worker.js"):
        path = options.site / name
        if path.exists():
            sizes[name] = (path.stat().st_size, len(gzip.compress(path.read_bytes(), 9)))
    total = sum(z for _, z in sizes.values())
    print("test-web: download " + ", ".join(f"{n} {r / 1e6:.2f} MB ({z / 1e6:.2f} MB gzip)"
                                            for n, (r, z) in sizes.items()) + f"; {total / 1e6:.2f} MB compressed")
    measured = desktop_first_frame(options.desktop)
    if measured:
        desktop, starts = measured
        print(f"test-web: first frame {first_frame_ms / 1000:.2f} s in headless Chromium (page load to frame) "
              f"vs {desktop:.2f} s desktop cold start (window on Xvfb, --frames 1, median of {starts}): "
              f"{first_frame_ms / 1000 / desktop:.1f} x")
    for failure in failures:
        print(f"test-web: FAIL: {failure}")
    print("test-web: " + ("passed" if not failures else f"{len(failures)} failure(s)"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
