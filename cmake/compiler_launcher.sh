#!/bin/sh
# Runs one compiler call through the compiler cache. When the call writes a precompiled header, the
# one from the previous build is removed first: GCC would otherwise find it beside the header, the
# cache would hash it into the key, and since precompiled headers are not byte-for-byte reproducible
# a rebuilt header (and everything compiled with it) could never match a clean clone's entries.
prev=
for arg in "$@"; do
    if [ "$prev" = "-o" ]; then
        case "$arg" in *.gch) rm -f "$arg" ;; esac
    fi
    prev=$arg
done
exec "$@"
