// The game flow: new games, the computer's turn, the human's actions taking
// effect, take-backs through the history, and the sound effects.

#include "app/App.h"

#include "ai/strong/PublicView.h"
#include "game/GameEnd.h"
#include "game/Random.h"

namespace kelvaro {

App::App(WindowHandle window) {
    SeedRandomFromClock();
    display = std::make_unique<Display>(window, ScreenWidth, ScreenHeight);
    soundSet = std::make_unique<SoundSet>();
    NewGame();
}

void App::NewGame() {
    strongReply.Abandon();
    game.Deal();
    computerMemory = {};
    history.StartWith(game);
    ui.result = ShownResult::None;
    replyCountdown.Clear();
    ui.hoverSquare.reset();
    ui.selected.reset();
    if (ui.firstPlayer == FirstPlayer::Computer) {
        // The computer opens; at a fresh deal it always has a flip to play.
        game.PlayAction(ChooseLevelAction(game, computerMemory, {ui.difficulty}, levelEngines),
                        true);
        AfterComputerAction();
    }
}

void App::PlayComputerTurn() {
    // A reply never comes after the game has ended, even when no frame has
    // looked at the board since the human's last capture.
    NoteResult();
    if (ui.result != ShownResult::None) return;
    if (StrongReplyStillThinking()) {
        replyCountdown.Defer();
        return;
    }
    // The rules have just found an action for the computer's side, so
    // finding nothing here means the computer gives the game up.
    const Action reply = ChooseReply();
    if (reply.IsNone()) {
        ui.result = ShownResult::HumanWon;
        return;
    }
    game.PlayAction(reply, true);
    AfterComputerAction();
    DropStaleSelection();
}

void App::AfterComputerAction() {
    history.Push(game);
    // The computer's flips and moves sound like the player's own.
    const std::optional<LastAction> last = LastRecordedAction();
    PlayEffect(last && !last->IsFlip() ? EffectTurn : EffectMove);
}

Action App::ChooseReply() {
    if (ui.difficulty == LevelStrong) {
        // Chosen during the countdown: the search starts now if it has not,
        // and a worker's is waited for.
        if (!strongReply.Pending()) StartStrongReply();
        return strongReply.Collect();
    }
    strongReply.Abandon();
    return ChooseLevelAction(game, computerMemory, {ui.difficulty}, levelEngines);
}

bool App::StrongReplyStillThinking() {
    if (ui.difficulty != LevelStrong) return false;
    if (!strongReply.Pending()) StartStrongReply();
    return strongReply.StillThinking();
}

void App::ThinkBetweenFrames() {
    strongReply.Think();
    if (!replyCountdown.Deferred() || StrongReplyStillThinking()) return;
    replyCountdown.Clear();
    PlayComputerTurn();
}

void App::StartStrongReply() {
    Position position = game;
    if (!position.sidesUndecided) position.sideToMove = position.computerSide;
    strongReply.Start(strong::BuildPublicBoard(position), ClockSeconds(), strongBudget);
}

void App::AfterHumanAction(int effect) {
    game.UpdateCannonWeight();
    history.Push(game);
    PlayEffect(effect);
    replyCountdown.Start();
    if (ui.mode == GameMode::AgainstComputer && ui.difficulty == LevelStrong) StartStrongReply();
    // Between two players the turn has passed: the piece just played is no
    // longer the player's to move.
    DropStaleSelection();
}

void App::NoteResult() {
    // A result once shown stays until the next game or a take-back.
    if (ui.result != ShownResult::None) return;
    switch (JudgeGame(game).result) {
        case ResultHumanLost:
            ui.result = ShownResult::HumanLost;
            break;
        case ResultHumanWon:
            ui.result = ShownResult::HumanWon;
            break;
        case ResultDraw:
            ui.result = ShownResult::Draw;
            break;
        default:
            break;
    }
    // A finished game has no reply to wait for; a take-back may resume it.
    if (ui.result != ShownResult::None) replyCountdown.Clear();
}

bool App::ComputerIsToReply() const {
    return ui.mode == GameMode::AgainstComputer && replyCountdown.Running();
}

void App::PlayEffect(int index) {
    lastEffect = index;
    ++effectsPlayed;
    if (soundSet) soundSet->PlayEffect(index);
}

void App::TakeBackPly() {
    strongReply.Abandon();
    if (game.recentCount > 0) --game.recentCount;
    if (!history.StepBack()) return;
    game.board = history.Newest().board;
    game.quietPlies = history.Newest().quietPlies;
    // The counters follow the restored board, not the position left behind.
    game.RecountPieces();
    // Only the real dealt position makes the sides undecided again; an older
    // snapshot that merely became the first one held keeps them.
    if (history.Count() == 1 && history.HoldsTheDeal()) game.sidesUndecided = true;
    DropStaleSelection();
}

bool App::TakeBackTwoPlies() {
    if (ComputerIsToReply()) return false;
    // Against the computer a take-back gives the turn back to the player.
    // A game that ended on the player's own move never got its reply: then
    // only that move goes back, and the turn with it.
    const bool noReplyCame = ui.mode == GameMode::AgainstComputer && !game.sidesUndecided &&
                             game.sideToMove == game.computerSide;
    const int plies = noReplyCame ? 1 : 2;
    // Once the deal has been dropped, plies go back whole: a lone one would
    // leave the same side to move on the other side's position.
    if (!history.HoldsTheDeal() && history.Count() <= plies) return true;
    for (int ply = 0; ply < plies; ++ply) TakeBackPly();
    if (noReplyCame) game.sideToMove = -game.computerSide;
    // Play resumes from the restored position: the banner of a finished game
    // goes, and the next frame judges the position afresh.
    ui.result = ShownResult::None;
    return true;
}

}  // namespace kelvaro
