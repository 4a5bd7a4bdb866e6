// Translation unit that carries the precompiled header of the libraries above the core.
