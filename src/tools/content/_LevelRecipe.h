#pragma once

// What one generated level should be: its size and the kind of start it deals.
struct _LevelRecipe {
    enum class Pick {
        Easier,  // the gentlest of the candidate deals: a breather
        Middle,
        Harder,  // the longest of the candidate deals: a challenge
    };

    int colours = 3;
    int capacity = 4;
    int emptyTubes = 2;           // free space, as whole tubes
    bool spreadFreeSpace = false; // deal the balls over every tube instead of leaving tubes empty
    bool emptiesAnywhere = false; // empty tubes may stand anywhere in the layout, not only last
    Pick pick = Pick::Middle;

    int tubeCount() const { return colours + emptyTubes; }
};
