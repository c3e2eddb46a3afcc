#pragma once
// The one record the front end works on for the life of the program: the
// game state, the screen flow's fields, the loaded resources, the
// highscores, the name being typed, the pages' own states and the rules'
// services. Every screen and the flow take it explicitly, so a test can
// build its own.

#include "game/media/game_resources.h"
#include "game/play/game_state.h"
#include "game/saved/highscores.h"
#include "game/saved/name_entry.h"
#include "game/saved/save_store.h"
#include "game/world/flow_fields.h"
#include "game/world/game_play_services.h"
#include "game/world/keys_page_state.h"
#include "game/world/peg_board.h"
#include "game/world/play_screen_animation.h"
#include "game/world/screen_hooks.h"
#include "platform/locale_variables.h"

#include <functional>
#include <memory>
#include <optional>

namespace plorix {

/// The engine services start-up works with; none is owned. Any may be null
/// (a game without a window): files then read as their defaults and every
/// picture fails to load.
struct StartServices {
    ResourceServices resources;
    /// Applies the "FullScreen" setting (true: fullscreen).
    std::function<void(bool)> setFullscreen;
    /// Fullscreen (true) or windowed for this run in place of the setting,
    /// which stays as it is stored; empty: the setting.
    std::optional<bool> fullscreenForThisRun;
    /// Applies the "StretchToWindow" setting (true: the picture fills the
    /// window; false: it keeps its shape between black bars).
    std::function<void(bool)> setStretchToWindow;
    /// Each play action is written with its time to standard error
    /// (flow/action_log.h), for the input benchmark and the tests.
    bool logActions = false;
    /// The desktop's locale variables: they name the language the game
    /// speaks until the player chooses one (language_setting.h). None set:
    /// English.
    platform::LocaleVariables locale;
};

/// Everything the front end keeps for the life of the program: the game
/// state, the loaded resources, the highscores, the name being typed and
/// the screen flow. One lives for the whole program; it is never copied.
struct GameWorld {
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    GameState state;
    ScreenFlow flow;
    /// The engine services start-up was given; kept for the menus.
    StartServices services;
    PlayScreenAnimation playScreen;
    /// The hidden peg board; kept from one visit to the next until reopened.
    PegBoard pegBoard;
    GameResources resources;
    HighscoreTables highscores;
    NameEntry nameEntry;
    KeysPage keysPage;
    SaveStore store;
    /// The rules' services; `state.playServices` points here once started.
    std::unique_ptr<GamePlayServices> playServices;
    ScreenHooks hooks;
};

} // namespace plorix
