#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/valmistele.sh

asenna_puuttuvat
rakenna build
exec build/app/ulvera "$@"
