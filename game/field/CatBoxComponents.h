#pragma once
// Registers the template fields of the cat, box and box cloner components
// (Cat, CatStatic, Box, BoxCloner, CustomFillAmount), so the "Cat", "Box"
// and "BoxCloner" templates can build them.

void RegisterCatBoxComponents();
