# Funfair: the two commands for a fresh machine are `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build-release
TEST_DIR := build-test
CMAKE_GEN := -G Ninja
# CI treats warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: setup build run test monkey bench fuzz clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(RELEASE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DFUNFAIR_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target funfair

# Opens the app in a window (the launcher). With no display the app says so in one
# line (exit code 3), which is not a failure of the build.
run: build
	@./$(RELEASE_DIR)/funfair || [ $$? -eq 3 ]

# Builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test, then
# a monkey run of every registered scene (a minute of play in each game scene).
test: setup
	@cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUNFAIR_SANITIZE=ON \
		-DFUNFAIR_WERROR=$(WERROR) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
	@bash scripts/monkey-all.sh ./$(TEST_DIR)/funfair

# Only the monkey runs (after `make test` has built).
monkey:
	@bash scripts/monkey-all.sh ./$(TEST_DIR)/funfair

bench: setup
	@cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DFUNFAIR_TESTS=OFF -DFUNFAIR_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@bash scripts/bench-all.sh build-bench

# Builds the fuzz targets with clang (ASan + UBSan) and runs each for FUZZ_SECONDS
# (default 60) from its seed corpus in tests/fuzz/corpus; fails on any finding and keeps
# its reproducer in build-fuzz/findings. `make test` replays the corpus (ctest).
fuzz: setup
	@JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf $(RELEASE_DIR) $(TEST_DIR) build-bench build-fuzz

# The browser build: the libraries from Debian's sources and the app, compiled with
# Debian's emscripten into build-web/, then served on http://127.0.0.1:8080/.
WEB_DIR := build-web
WEB_PORT ?= 8080
.PHONY: web web-build test-web

web-build:
	@bash scripts/web/setup-web.sh
	@JOBS=$(JOBS) bash scripts/web/build-app.sh $(WEB_DIR)

web: web-build
	@python3 scripts/web/serve.py $(WEB_DIR)/app/site --port $(WEB_PORT) --quiet

# Plays the page in headless Chromium (two games, a reload that keeps best scores) and
# closes with the download size and the first frame against the desktop's cold start.
# WEB_EVERY_SCENE=1 also plays every scene under the monkey (a few minutes more).
test-web: web-build build
	@python3 scripts/web/test-web.py $(WEB_DIR)/app/site --desktop $(RELEASE_DIR)/funfair \
		$(if $(WEB_EVERY_SCENE),--every-scene)
