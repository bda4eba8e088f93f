#pragma once
// Makes the main screen's components buildable from templates: the main
// canvas and its scene references by field name. The scene builder calls it
// once at start-up, before any template that uses them is read.

void RegisterScreenComponents();
