"""The walk from boot to the mode select, whole and in stages, for scenarios that begin where it ends.

    game = self.start()
    road.to_mode_select(game)
    game.press("Solo")

Each stage calls `seen(name)` at every screen that it stops at, for a scenario that wants pictures of them.
"""

AFTER_TITLE = ("WrittenOathScene", "PreStartWarningScene")


def _unseen(_name):
    pass


def _answer(game, popup, button, seen):
    game.wait_for_popup(popup)
    game.wait(0.5)
    seen(popup)
    game.press(button)


def leave_title(game, seen=_unseen):
    """Taps to start, and gives whether there was a download to agree to."""

    def tap_is_taken():
        game.tap(0.5, 0.6)
        game.wait(0.3)
        return game.popups() or game.scene() in AFTER_TITLE

    game.wait_for_scene("TitleScene", step=0.5)
    game.wait_until(tap_is_taken, "the title to take a tap")
    is_asked = bool(game.popups())
    if is_asked:
        _answer(game, "TitleDownloadPopup", "Confirm", seen)
    game.wait_until(lambda: game.scene() in AFTER_TITLE, "the scene after the title")
    return is_asked


def sign_oath(game, seen=_unseen):
    """Ends at the name registration."""
    game.press("Agree")
    seen("oath")
    game.press("Play")
    _answer(game, "WrittenOathWarningPopupVariant1", "Confirm", seen)
    game.wait(2)
    seen("countdown")
    game.wait_for_popup("RegisterUserPopup", step=0.5)
    game.wait(0.5)


def enter_name(game, name, seen=_unseen):
    game.press("NameField")
    game.type(name)
    seen("name")
    game.press("Register")


def accept_post(game, seen=_unseen):
    game.wait_for_button("Done")
    game.wait(0.3)
    seen("hired")
    game.press("Done")


def sit_through_warning(game, seen=_unseen):
    game.wait_for_scene("PreStartWarningScene")
    game.wait(2.5)
    seen("warning")
    game.wait_for_button("Solo", step=0.5, seconds=120)
    seen("mode-select")


def to_mode_select(game, name="Akane", seen=_unseen):
    """On a first run or a later one. Ends once the mode select takes presses."""
    leave_title(game, seen)
    if game.scene() == "WrittenOathScene":
        sign_oath(game, seen)
        enter_name(game, name, seen)
        accept_post(game, seen)
    sit_through_warning(game, seen)
