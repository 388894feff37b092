// The z-orders and child tags of the battle screen and of its arena.
#pragma once

namespace SceneZ {
inline constexpr int Scenery = -1;
inline constexpr int Overlay = 500;
inline constexpr int Hud = 1000;
inline constexpr int BossIntro = 1500;
inline constexpr int PauseMenu = 5000;
} // namespace SceneZ

namespace ArenaZ {
inline constexpr int Obstacle = 20;
inline constexpr int WeakSpot = 21;
inline constexpr int Party = 22;
inline constexpr int PowerUp = 23;
inline constexpr int Arrow = 23;
inline constexpr int ActiveUnit = 32;
inline constexpr int Skill = 50;
inline constexpr int Loot = 498;
inline constexpr int BossMeter = 499;
inline constexpr int AimHint = 499;
inline constexpr int LootHint = 600;
inline constexpr int Text = 1000;
} // namespace ArenaZ

namespace QuestTag {
/// On the screen: whatever the opener of the battle laid over it, to fade as the first round starts.
inline constexpr int Curtain = 1;
inline constexpr int CancelIcon = 3;
/// In the arena.
inline constexpr int AimHint = 6;
} // namespace QuestTag
