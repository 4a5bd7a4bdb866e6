// Translation unit that carries the precompiled header of the core libraries.
