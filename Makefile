# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make par   builds and prints the game's par sheet
# make soak  runs the monkey for over a million random actions, and kills
#            the game 200 times at random moments
# make bench builds and runs the benchmarks
# make package builds the Debian package zuruv-valdoran_<version>_<arch>.deb
# make fuzz  builds the fuzz targets with clang and runs each for FUZZ_SECONDS

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test test-asan fuzz par bench deps configure build clean screenshots package soak

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake --preset release

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@sh tools/run-game.sh $(BUILD_DIR)/zuruv-valdoran

package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The tests start the unpacked package too, so it is built first.
test: package
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 1200

# The monkey at length: random play at every moment, the books, the saved
# record and that every press made at rest is answered, over 1.2 million
# actions (SOAK_SEEDS seeds of SOAK_ACTIONS each). Then the real game killed
# SOAK_KILLS times at random moments, its record and history held to each
# other after every kill.
SOAK_SEEDS ?= 12
SOAK_ACTIONS ?= 100000
SOAK_KILLS ?= 200
soak: build
	ZV_MONKEY_SEEDS=$(SOAK_SEEDS) ZV_MONKEY_ACTIONS=$(SOAK_ACTIONS) \
	  $(BUILD_DIR)/tests/zv_game_tests --gtest_filter='Monkey.*'
	ZV_KILL_ROUNDS=$(SOAK_KILLS) sh tests/e2e/records_agree_after_kills.sh $(BUILD_DIR)/zuruv-valdoran

par: build
	$(BUILD_DIR)/tools/zuruv-valdoran-par

bench: build
	sh bench/run.sh $(BUILD_DIR)

screenshots: build
	sh tools/screenshots.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

# Every test again in a build with the address and undefined-behaviour
# sanitizers. Leaks inside the sound library's device start-up are not ours
# and are suppressed (tests/sanitizers.supp); nothing of the game's is.
ASAN_DIR ?= build-asan

test-asan: deps
	cmake --preset asan
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 1800

# The readers of what comes from outside the game (the player file, the
# settings file, the command line, the history, the record store's round
# trip, a kept picture's file, what a second copy says on the running
# copy's socket) under libFuzzer, with the
# address and undefined-behaviour sanitizers: built with clang in their own
# folder, then each run for FUZZ_SECONDS from the seeds in fuzz/corpus.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZV_FUZZ=ON -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target zv_fuzz
	sh fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)
