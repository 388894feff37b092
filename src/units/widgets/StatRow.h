#pragma once

#include "data/unit/UnitTypes.h"
#include "engine/scene/NineSlice.h"

#include <array>
#include <string>

class GameLabel;

/// How a stat is shown in a panel of three rows.
struct StatStyle {
    StatType type;
    const char* nameKey;
    const char* barPicture;
    /// The value that fills the bar.
    int maximum;
    float heightFraction;
    float offsetY;

    /// The middle of the row in a panel of that height.
    constexpr float yIn(float panelHeight) const { return heightFraction * panelHeight + offsetY; }
};

inline constexpr std::array<StatStyle, 3> kStatStyles{{
    {StatType::Hp, "HP", "stat_bar_green.png", 40000, 0.75f, 2},
    {StatType::Attack, "ATK", "stat_bar_red.png", 40000, 0.5f, 0},
    {StatType::Speed, "SPD", "stat_bar_blue.png", 50000, 0.25f, -2},
}};

/// One row of a stat panel: a name plate and a bar with its value, to which gains can be added.
class StatRow : public eng::Node {
public:
    static constexpr float kTrackWidth = 85;

    /// The bar starts `overlap` points under the name plate.
    static StatRow* create(const std::string& name, const std::string& barPicture, StatType type, int value,
                           int maximum, eng::Size size, float overlap = 10);
    bool init(const std::string& name, const std::string& barPicture, StatType type, int value, int maximum,
              eng::Size size, float overlap);

    /// A light green "+" number, `offset` points right of the bar.
    GameLabel* addGainLabel(int gain, float offset);
    /// A blinking extension of the fill.
    void addGainBar(int gain);

    eng::NineSlice* getFill() const { return fill_; }

private:
    float widthFor(int value) const;

    std::string barPicture_;
    StatType type_ = StatType::None;
    int maximum_ = 1;
    eng::Ref<eng::NineSlice> track_;
    eng::Ref<eng::NineSlice> fill_;
};
