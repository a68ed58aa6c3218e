# The commands a person types. The build itself is in CMakeLists.txt.

PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests bench tools fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null)
FUZZ_SECONDS ?= 60

.PHONY: play test bench soak fuzz screenshots format check-format tidy clean configure

play: configure
	cmake --build $(BUILD) --target tidehaul
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/tidehaul $(ARGS); \
	else \
	  echo "No display: running ten seconds of the game off screen."; \
	  $(BUILD)/tidehaul --frames 600 --screenshot $(BUILD)/play.png $(ARGS) && echo "Wrote $(BUILD)/play.png"; \
	fi

test: configure
	cmake --build $(BUILD)
	ctest --preset $(PRESET) --parallel $$(nproc)

bench: configure
	cmake --build $(BUILD) --target tidehaul_bench
	$(BUILD)/bench/tidehaul_bench $(ARGS)
	@strip -o $(BUILD)/tidehaul.stripped $(BUILD)/tidehaul
	@du -cLh --apparent-size $(BUILD)/tidehaul.stripped $(BUILD)/assets/ $(BUILD)/fonts | grep -v /assets/.

# The long form of the tests that look for faults.
soak: configure
	cmake --build $(BUILD) --target play_tests
	TIDEHAUL_SOAK=1 $(BUILD)/tests/play_tests --gtest_filter='Soak*' $(ARGS)
	$(MAKE) fuzz FUZZ_SECONDS=600

# Clang's fuzzer over the readers of the saved record and the preferences, starting from the real files in
# fuzz/corpus/. It stops at the first crash, sanitizer report or input that takes over a second, and leaves that
# input in build/fuzz/; its whole output is in build/fuzz/fuzz.log.
fuzz:
	@scripts/install_packages.sh
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz --target stored_files_fuzzer
	rm -rf build/fuzz/inputs && mkdir -p build/fuzz/inputs
	build/fuzz/fuzz/stored_files_fuzzer build/fuzz/inputs fuzz/corpus -max_total_time=$(FUZZ_SECONDS) -timeout=1 \
	  -artifact_prefix=build/fuzz/ -print_final_stats=1 > build/fuzz/fuzz.log 2>&1 || (tail -40 build/fuzz/fuzz.log; exit 1)
	@grep -E '^(Done|stat::)' build/fuzz/fuzz.log

screenshots: configure
	cmake --build $(BUILD) --target screenshots
	$(BUILD)/tools/screenshots tools/screenshots/shots.json docs
	pngquant --force --ext .png --speed 1 docs/*.png

format:
	@clang-format -i $(SOURCES)

# Without precompiled headers, which only the compiler that made them can read.
tidy:
	@scripts/install_packages.sh
	cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy -quiet -p build/tidy -extra-arg=-Wno-unknown-warning-option '^$(CURDIR)/src/'

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

configure:
	@scripts/install_packages.sh
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
