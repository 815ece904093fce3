#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: the rules and the windows,
# then the rules once more under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/valmistele.sh

asenna_puuttuvat
rakenna build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

rakenna build-sanit -DULVERA_QT=OFF -DULVERA_BENCH=OFF -DULVERA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-sanit --output-on-failure -j "$(nproc)"
