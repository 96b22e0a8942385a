# The two commands: `make run` and `make test` (plus `make bench`).
.PHONY: run test bench deps build-release build-asan clean fidelity browser fuzz fuzz-long format-check robot

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan

# The designer window; without a display it says how to run it under a virtual one.
run: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display: run it under a virtual one, for example: xvfb-run -a ./build/release/src/app/voralune"; \
	else \
		./build/release/src/app/voralune; \
	fi

test: build-asan
	$(MAKE) --no-print-directory format-check
	ctest --preset asan -j2
	$(MAKE) --no-print-directory fidelity
	$(MAKE) --no-print-directory browser
	$(MAKE) --no-print-directory fuzz

# The C++ sources against the repository's .clang-format (clang-format 14): lists the differences
# and fails on any.
format-check: deps
	find src tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

# npm packages for the browser tests, pinned by package-lock.json; npm ci rewrites
# node_modules/.package-lock.json, so it reruns only when the lock file is newer.
node_modules/.package-lock.json: package-lock.json
	npm ci --no-audit --no-fund

# Styled boxes rendered by voralune-cli against Chromium showing their exported CSS.
fidelity: build-asan node_modules/.package-lock.json
	VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/fidelity/

# The menu run-time and the exported sample menus in Chromium, html-validate and csstree-validator.
browser: build-asan node_modules/.package-lock.json
	VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/

# Short bounded libFuzzer runs of every reader of outside input (clang build in build/fuzz).
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	ctest --preset fuzz

# A long campaign (not part of `make test`): every fuzz target for FUZZ_MINUTES minutes (10 by
# default), FUZZ_JOBS at a time; new coverage is merged into the fuzz build's corpora.
fuzz-long: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	scripts/fuzz-long

# The robot user's long session on the window (not part of `make test`): ROBOT_STEPS steps (10,000
# by default) from ROBOT_SEED (random unless given), progress every 100 steps; a failure prints the
# command line that repeats it.
ROBOT_STEPS ?= 10000
robot: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan --target app_tests
	@seed="$(ROBOT_SEED)"; [ -n "$$seed" ] || seed=$$(od -An -N4 -tu4 /dev/urandom | tr -d ' '); \
	echo "robot: ROBOT_SEED=$$seed ROBOT_STEPS=$(ROBOT_STEPS)"; \
	ROBOT_SEED=$$seed ROBOT_STEPS=$(ROBOT_STEPS) ROBOT_PROGRESS=100 QT_QPA_PLATFORM=offscreen \
		build/asan/tests/app/app_tests --gtest_filter='RobotUser.*' \
		|| { echo "Repeat with: make robot ROBOT_SEED=$$seed ROBOT_STEPS=$(ROBOT_STEPS)"; exit 1; }

bench: build-release node_modules/.package-lock.json
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b --benchmark_counters_tabular=true || exit 1; done
	@echo "== the menu run-time's size"; node bench/script-size.mjs

clean:
	rm -rf build
