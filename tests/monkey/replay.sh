#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey twice with one seed; the two walks must be the same, step for step.
#   replay.sh MONKEY SEED ACTIONS
set -euo pipefail
monkey=$1 seed=$2 actions=$3
summary() { "$monkey" -seed "$seed" -actions "$actions" | sed -n 's/.*\(seed [0-9]*: adds .*\)$/\1/p'; }
first=$(summary)
second=$(summary)
echo "first:  $first"
echo "second: $second"
[[ -n $first && $first == "$second" ]]
