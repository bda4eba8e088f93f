#pragma once
// Makes the tower's components buildable from templates: Platform (its frame,
// highlight, wrench, hit box and sorting group by child path) and Connector
// (its sprite renderer and sorting group). Called once at start-up, before
// the "Platform" and "Connector" templates of the platform bundle are read.

void RegisterPlatformComponents();
