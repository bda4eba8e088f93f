#pragma once
// Makes the editor, album and share-card components buildable from
// templates, and links the tutorial's editor hooks to the editor.

void RegisterCollectionComponents();
