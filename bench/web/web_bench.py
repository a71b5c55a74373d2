#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How heavy and how quick the web edition is, in headless Chromium:

- the transfer size of build/web/ (as stored, and gzip-compressed as a server may send it);
- the time from navigation to the page being ready to compute (the "dravelin-ready" mark,
  set once the WebAssembly has started), loaded from file:// and from a local HTTP server;
- the time from a click on Oblicz to the seven results being written;
- on the heat balance, the time from OK in its dialog, and from a click on Oblicz, to its results.

    bench/web/web_bench.py [--web-dir build/web] [--loads 30] [--clicks 500]
                           [--balance-clicks 50] [--size-only] [--against OTHER_WEB_DIR]

--size-only prints the size alone, without a browser: the figure the README quotes.
--against times another build of the page (an earlier version, built into its own folder) in
the same run, loaded in turns with this one and the empty page from servers of the same kind,
so that both are measured under the same load: before and after a change.

Goals: under 300 KB in all, ready within 150 ms, a click answered within 5 ms; on the heat
balance, within 50 ms.
"""
import argparse
import functools
import gzip
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
import browser  # noqa: E402

READY = ("const mark = performance.getEntriesByName('dravelin-ready')[0];"
         "return mark ? mark.startTime : null")

# Presses Oblicz `count` times on designs without a box, timing each click until it returns:
# with no box to wait for, the results are written before it does. Checks that they were.
CLICKS = r"""
const count = arguments[0];
const fields = ['TIe', 'TT', 'TU'].map((id) => document.getElementById(id));
const button = document.getElementById('Command1');
const last = document.getElementById('LabelIer');
const times = [];
for (let i = 0; i < count; ++i) {
  fields[0].value = String(50 + (i % 200));
  fields[1].value = '1000';
  fields[2].value = String(2 + (i % 7));
  last.value = '';
  const start = performance.now();
  button.click();
  const end = performance.now();
  if (last.value === '' || document.getElementById('MessageBox').open) return null;
  times.push(end - start);
}
const start = performance.now();
for (let i = 0; i < count; ++i) button.click();
return [times, (performance.now() - start) / count];
"""


# The heat balance, on designs without a box: the time from OK in the balance's dialog (opened
# by its choice in the bar, with the levels' results shown) until the results are designed again
# on the balance; and from a click on Oblicz under the balance until its results are written.
# With the filament in service shown (arguments[1]), its table and chart and the temperature
# along the filament are drawn again each time too. The dialog answers a turn of promises after
# the click, so each time runs until the results are there. Checks that each wrote the
# balance's results.
BALANCE = r"""
const [count, operating, done] = arguments;
const fields = ['TIe', 'TT', 'TU'].map((id) => document.getElementById(id));
const [levels, balance, ok] = ['Levels', 'Balance', 'BalanceOk']
  .map((id) => document.getElementById(id));
const compute = document.getElementById('Command1');
const temp = document.getElementById('LabelTemp');
const profile = document.getElementById('OperatingProfile');
const design = (i) => {
  fields[0].value = String(50 + (i % 200));
  fields[1].value = '1000';
  fields[2].value = String(3 + (i % 6));
};
const timed = async (press) => {
  temp.value = '';
  const start = performance.now();
  press.click();
  for (let turns = 0; temp.value === '' && turns < 1000; ++turns) await null;
  const end = performance.now();
  const box = document.getElementById('MessageBox').open;
  return temp.value === '' || box || profile.hidden === operating ? null : end - start;
};
(async () => {
  design(0);
  compute.click();
  if (operating) document.getElementById('ShowOperating').click();
  const switches = [];
  const designs = [];
  for (let i = 0; i < count; ++i) {
    levels.click();
    design(i);
    compute.click();
    balance.click(); // the dialog, the settings in use offered
    const switched = await timed(ok);
    design(i + 1);
    const designed = await timed(compute);
    if (switched === null || designed === null) {
      done(null);
      return;
    }
    switches.push(switched);
    designs.push(designed);
  }
  done([switches, designs]);
})();
"""


# Every file under the folder, in subfolders too: all that is copied to a server. Each is
# compressed alone, as a server compresses each response.
def sizes(web_dir):
    raw = packed = 0
    rows = []
    for folder, subfolders, names in os.walk(web_dir):
        subfolders.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            with open(path, "rb") as file:
                data = file.read()
            size, gz = len(data), len(gzip.compress(data, 9))
            rows.append((os.path.relpath(path, web_dir), size, gz))
            raw += size
            packed += gz
    return rows, raw, packed


def print_sizes(web_dir):
    rows, raw, packed = sizes(web_dir)
    print(f"Size of {web_dir} on disk, and gzip-compressed (level 9) as a server may send it:")
    for name, size, gz in rows:
        print(f"  {name:30} {size:8d} B  gzip {gz:8d} B")
    print(f"  {'total':30} {raw:8d} B ({raw / 1024:.1f} KiB)  gzip {packed:8d} B "
          f"({packed / 1024:.1f} KiB)   goal < 300 KB")


# A static server in Node.js when there is one (Debian's emscripten brings it): Python's own
# answers each request in a few milliseconds, which would be timed as the page's.
NODE_SERVER = r"""
const http = require('http'), fs = require('fs'), path = require('path');
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.png': 'image/png', '.ico': 'image/x-icon', '.woff': 'font/woff'};
const root = process.argv[1];
const server = http.createServer((request, response) => {
  const name = path.join(root, path.normalize(decodeURIComponent(request.url.split('?')[0])));
  fs.readFile(name, (error, data) => {
    if (error) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, {'Content-Type': types[path.extname(name)] || 'application/octet-stream'});
    response.end(data);
  });
});
server.listen(0, '127.0.0.1', () => console.log(server.address().port));
"""


class Server:
    """A static server for `web_dir` on a free local port."""

    def __init__(self, web_dir):
        node = shutil.which("node") or shutil.which("nodejs")
        self.process = self.server = None
        if node:
            self.kind = "Node.js"
            self.process = subprocess.Popen([node, "-e", NODE_SERVER, os.path.abspath(web_dir)],
                                            stdout=subprocess.PIPE, text=True)
            self.port = int(self.process.stdout.readline())
        else:
            self.kind = "Python"
            handler = functools.partial(QuietHandler, directory=web_dir)
            self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
            threading.Thread(target=self.server.serve_forever, daemon=True).start()
            self.port = self.server.server_port

    def shutdown(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
        if self.server:
            self.server.shutdown()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def ready_times(driver, url, loads):
    times = []
    for _ in range(loads + 1):
        driver.get("about:blank")
        driver.get(url)
        browser.wait_until_ready(driver)
        times.append(driver.execute_script(READY))
    return times[1:]  # the first load fills the browser's caches


def interleaved_ready_times(driver, urls, loads):
    """Ready times of each of `urls`, loaded in turns, so that a change in the machine's load
    falls on all of them alike."""
    times = [[] for _ in urls]
    for load in range(loads + 1):
        for i, url in enumerate(urls):
            driver.get("about:blank")
            driver.get(url)
            browser.wait_until_ready(driver)
            if load > 0:  # the first round fills the browser's caches
                times[i].append(driver.execute_script(READY))
    return times


# The same navigation to a page that does nothing but say it is ready: what the browser itself
# takes, for comparison with the page's figure.
EMPTY_PAGE = ("<!DOCTYPE html><html><head><meta charset=utf-8><title>-</title></head><body>"
              "<script>document.documentElement.dataset.ready = 'true';"
              "performance.mark('dravelin-ready');</script></body></html>")


HTTP_READY_GOAL = 2.5  # times an empty page's navigation to ready over HTTP


def describe(times):
    ordered = sorted(times)
    p95 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.95))]
    return (f"median {statistics.median(ordered):7.2f} ms  min {ordered[0]:7.2f}  "
            f"p95 {p95:7.2f}  max {ordered[-1]:7.2f}  (n={len(ordered)})")


def compare(web_dir, other_dir, loads, language):
    """This page and another build of it over HTTP, against the empty page, in turns."""
    folders = (web_dir, other_dir)
    empty_dir = tempfile.mkdtemp(prefix="dravelin-empty-")
    with open(os.path.join(empty_dir, "index.html"), "w") as empty:
        empty.write(EMPTY_PAGE)
    servers = [Server(folder) for folder in (*folders, empty_dir)]
    try:
        with browser.Browser(language) as chromium:
            urls = [f"http://127.0.0.1:{server.port}/index.html" for server in servers]
            *pages, empty = interleaved_ready_times(chromium.driver, urls, loads)
            print(f"Navigation to ready (http:// {servers[0].kind}), loaded in turns:")
            for folder, times in zip(folders, pages):
                ratio = statistics.median(times) / statistics.median(empty)
                print(f"  {folder}: {describe(times)}")
                print(f"    median / empty page: {ratio:.2f}   goal <= {HTTP_READY_GOAL}")
            print(f"  the empty page: {describe(empty)}")
            print(f"Chromium {chromium.driver.capabilities.get('browserVersion')}")
    finally:
        for server in servers:
            server.shutdown()
        shutil.rmtree(empty_dir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default="build/web")
    parser.add_argument("--loads", type=int, default=30)
    parser.add_argument("--clicks", type=int, default=500)
    parser.add_argument("--balance-clicks", type=int, default=50)
    parser.add_argument("--language", default="pl")
    parser.add_argument("--size-only", action="store_true",
                        help="print the size of the page alone, without a browser")
    parser.add_argument("--against", metavar="OTHER_WEB_DIR",
                        help="another build of the page, timed in turns with this one")
    args = parser.parse_args()
    for folder in (args.web_dir, args.against):
        if folder and not os.path.exists(os.path.join(folder, "index.html")):
            sys.exit(f"{folder}/index.html not found: build the web target first")

    print_sizes(args.web_dir)
    if args.against:
        print_sizes(args.against)
    if args.size_only:
        return
    if args.against:
        compare(args.web_dir, args.against, args.loads, args.language)
        return

    server = Server(args.web_dir)
    empty_dir = tempfile.mkdtemp(prefix="dravelin-empty-")
    with open(os.path.join(empty_dir, "index.html"), "w") as empty:
        empty.write(EMPTY_PAGE)
    empty_server = Server(empty_dir)
    try:
        with browser.Browser(args.language) as chromium:
            d = chromium.driver
            print(f"Navigation to ready (file://): "
                  f"{describe(ready_times(d, browser.page_url(args.web_dir), args.loads))}"
                  "   goal < 150 ms")
            page_url = f"http://127.0.0.1:{server.port}/index.html"
            empty_url = f"http://127.0.0.1:{empty_server.port}/index.html"
            page, empty = interleaved_ready_times(d, (page_url, empty_url), args.loads)
            print(f"Navigation to ready (http:// {server.kind}): {describe(page)}   goal < 150 ms")
            print(f"  an empty page, loaded in turns with it (http://): {describe(empty)}")
            ratio = statistics.median(page) / statistics.median(empty)
            print(f"  median page / empty page: {ratio:.2f}   goal <= {HTTP_READY_GOAL}")
            d.get(browser.page_url(args.web_dir))
            browser.wait_until_ready(d)
            clicks = d.execute_script(CLICKS, args.clicks)
            if clicks is None:
                sys.exit("a click did not write the results")
            times, mean = clicks
            print(f"Click on Oblicz to results:      {describe(times)}   goal < 5 ms")
            print(f"  back-to-back clicks: {mean * 1000:.1f} µs each on average")
            for operating, shown in ((False, "the results alone"),
                                     (True, "Katoda w pracy and the temperature along the "
                                            "filament shown with them")):
                d.get(browser.page_url(args.web_dir))
                browser.wait_until_ready(d)
                d.set_script_timeout(300)
                balance = d.execute_async_script(BALANCE, args.balance_clicks, operating)
                if balance is None:
                    sys.exit("a click did not write the balance's results")
                switches, designs = balance
                print(f"The heat balance, {shown}:")
                print(f"  OK in the balance's dialog to results: {describe(switches)}"
                      "   goal < 50 ms")
                print(f"  click on Oblicz to results:            {describe(designs)}"
                      "   goal < 50 ms")
            print(f"Chromium {d.capabilities.get('browserVersion')}, "
                  f"timer resolution as the browser gives it")
    finally:
        server.shutdown()
        empty_server.shutdown()
        shutil.rmtree(empty_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
