# Sourced by the tests that read the window through AT-SPI, before anything else: finds the
# Python that has pyatspi (the system's own), as $lecteur, and runs the test again in a D-Bus
# session of its own, so that its accessibility bus is nobody else's.
lecteur=""
for python in python3 /usr/bin/python3; do
    if "$python" -c "import pyatspi" 2>/dev/null; then lecteur=$python; break; fi
done
[ -n "$lecteur" ] || { echo "ÉCHEC : python3-pyatspi manque (scripts/setup l'installe)" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "ÉCHEC : dbus manque" >&2; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS_ACCES:-}" ] ||
    exec env DBUS_SESSION_BUS_ADDRESS_ACCES=1 dbus-run-session -- bash "$0" "$@"
