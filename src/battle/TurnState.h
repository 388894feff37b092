// The states of the battle's turn machine.
#pragma once

enum class TurnState {
    None = 0,
    StageStart = 1,
    RoundStart = 2,
    TurnStart = 3,
    PlayerTurn = 4,   ///< The player aims.
    PlayerActive = 5, ///< The shot is replayed.
    PlayerWrapUp = 6,
    PlayerTurnEnd = 7,
    EnemyTurn = 8,
    EnemyActive = 9, ///< The enemies' attacks are replayed.
    EnemyWrapUp = 10,
    EnemyTurnEnd = 11,
    TurnEnd = 12,
    RoundEnd = 13,
    StageEnd = 14,
    Paused = 15, ///< The pause menu or a tutorial page is open, or this player has left a co-op battle.
};
