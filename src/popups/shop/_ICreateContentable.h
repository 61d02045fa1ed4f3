#pragma once

// A shop list as its cells and the shop see it.
class _ICreateContentable {
public:
    virtual ~_ICreateContentable() = default;
    // Builds one cell per theme of the list's catalogue.
    virtual void CreateContent() = 0;
    // The cell of the theme in use turns Available (before another one is put in use).
    virtual void ChangeStateItemAtIndexWhenChangeTheme() = 0;
    // Every cell shows its face from the player data again.
    virtual void LoadStateThemeWhenEnable() = 0;
};
