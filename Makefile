# The two commands: `make run` and `make test` (plus `make bench`).
.PHONY: run test bench deps build-release build-asan clean

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan

run: build-release
	./build/release/src/cli/voralune-cli

test: build-asan
	ctest --preset asan -j2

bench: build-release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b --benchmark_counters_tabular=true || exit 1; done

clean:
	rm -rf build
