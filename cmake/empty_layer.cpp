// A layer that has no sources yet still needs one translation unit.
