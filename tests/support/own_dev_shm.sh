#!/bin/sh
# Runs a command with a /dev/shm of its own: an empty tmpfs in a mount namespace of the command's
# own, gone with its last process. libjack keeps its servers' list, their shared memory and each
# client's socket there, under the client's name and the user's id alone, so test suites that each
# start a JACK server and open clients of the same names meet only their own this way, and may run
# side by side. As root a mount namespace does; otherwise a user namespace (where the system allows
# one) gives the rights for it, and a second one inside makes the command run as the user again.
# The test build tries it as it is configured (tests/CMakeLists.txt), and runs the suites one at a
# time where it fails.
set -eu
mount_and_run='mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$0" "$@"'
if [ "$(id -u)" -eq 0 ]; then
    exec unshare --mount --propagation private sh -c "$mount_and_run" "$@"
fi
uid=$(id -u)
gid=$(id -g)
exec unshare --map-root-user --mount --propagation private sh -c \
    "$mount_and_run" unshare --map-user="$uid" --map-group="$gid" -- "$@"
