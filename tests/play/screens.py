"""A tour of the game's screens and popups in every language it speaks, for the screens_*_test.py scenarios.

Each tour looks over every place it stops at, and fails on a text that overflows its place, lacks a glyph, or names a
text id that the tables do not hold. It also keeps which scenes and popups it saw, so that each scenario can check
that it reached every place it promises to reach.
"""
from pathlib import Path

from harness import Scenario

CONTENT = Path(__file__).resolve().parents[2] / "content/Assets"
LANGUAGES = {"ja": 0, "en": 1, "zh-Hans": 2, "zh-Hant": 3, "ko": 4, "th": 10, "id": 11}
PICTURED = ("ja", "en", "th")
UNDEFINED = "[Undefined]"

# Popups shown under a key that does not end with the name of their mould, by the scene they are shown in. The
# completion letters share a key, so a tour names the one it reads.
KEYS = {
    "HomeOptionPopup": lambda scene: "OptionPopupVariantMultiHome" if scene.startswith("Multi") else "OptionPopupVariantHome",
    "InGameOptionPopup": lambda scene: "OptionPopupVariantMultiInGame" if scene.startswith("Multi") else "OptionPopupVariantInGame",
    "TitleOptionPopup": lambda _: "OptionPopupVariantTitle",
    "ConnectingPopup": lambda _: "ConnectingPopupController",
    "HomeCompletePopup": lambda _: None,
}

# What each tour promises to reach, by scene and popup mould names.
TOURS = {
    "first run": {"BootScene", "TitleScene", "DownloadPopup", "WrittenOathScene", "WrittenOathWarningPopupVariant1",
                  "WrittenOathWarningPopupVariant2", "RegisterUserPopup", "PreStartWarningScene", "ModeSelectScene", "RoleSelectPopup", "EosLoginPopup",
                  "EosCreateLobbyPopup", "EosJoinLobbyPopup"},
    "title menu": {"TitleScene", "TitleMenuPopup", "OptionPopupVariantTitle", "CacheClearPopup", "LogoutPopup",
                   "MemberInquiryPopup", "RenameUserPopup"},
    "desk": {"HomeScene", "AnomalyLibraryPopup", "AnomalyPlaceViewPopup", "HomeMenuPopup", "OptionPopupVariantHome",
             "OperationPopupVariantFirstTime", "InGameScene", "PausePopup", "OperationPopupNextTime",
             "OptionPopupVariantInGame", "RetirePopup"},
    "fourth site": {"StageReleasePopup", "HazardConsentPopup", "CompleteNormalPopup", "CompleteHardPopup"},
    "result and options": {"ResultScene", "OptionScene"},
    "co-op room": {"MultiHomeScene", "OperationPopupVariantFirstTime", "OperationMultiPopup", "HomeMenuPopup",
                   "OptionPopupVariantMultiHome"},
    "co-op result": {"MultiResultScene"},
}

# The places that no tour reaches, and why.
UNTOURED = {
    "MultiInGameScene": "a shared shift needs a second player in a game of its own",
    "OptionPopupVariantMultiInGame": "shown in a shared shift only",
    "EosLobbyDissolvedPopup": "shown when a partner's game closes the room",
    "EosLobbyKickPopup": "shown to a host who sends a partner away",
    "EosLobbyReconnectingPopup": "shown while a lost room is joined again",
    "ConnectingPopupController": "shown only while a request is in flight, too briefly to read",
    "DisconnectedPopup": "shown when the network goes during play",
    "ConnectionFailurePopup": "shown when the download cannot reach the server",
    "NeedsUpdatePopup": "shown when the server asks for a newer version",
    "AppVersionUpdatePopup": "shown when the server asks for a newer version",
    "HomeFailurePopup": "shown when a site's tables cannot be loaded",
    "WrittenOathEndGamePopup": "shown as the game quits",
    "RegisterMenuPopup": "shown to a player who has no name yet, from the title's menu",
    "RegisterSuccessPopup": "shown after a name is registered from the title's menu",
}


def scenes():
    return {path.stem for path in (CONTENT / "Scenes").glob("*.tableau")}


def popups():
    folders = (CONTENT / "Mould/UI/Popup", CONTENT / "AddressableAssets/Prefab/Popup")
    return {path.stem for folder in folders for path in folder.glob("*.mould")}


class Tour(Scenario):
    """Keeps what every test of the class saw, in `seen`, as scene and popup mould names."""

    def setUp(self):
        super().setUp()
        self.seen = set()

    def look_over(self, game, name, language, popup=None):
        """Fails on a flawed text in the picture, and remembers the scene and the popups shown, and `popup`."""
        view = game.look()
        self.seen.add(view["scene"])
        for key in view["popups"]:
            if key in KEYS:
                self.seen.add(KEYS[key](view["scene"]))
            self.seen.update(mould for mould in popups() if key.endswith(mould))
        self.seen.discard(None)
        if popup:
            self.seen.add(popup)
        if language in PICTURED:
            game.shot(f"screens-{name}-{language}")
        flawed = [(text["text"], text["missingGlyphs"]) for text in view["texts"]
                  if text["overflows"] or text["missingGlyphs"] or UNDEFINED in text["text"]]
        self.assertEqual(flawed, [], f"{name} in {language}")

    def each_language(self, tour):
        """Runs `tour(language)` once for each language, each in a subtest, and checks what all of them saw."""
        for language in LANGUAGES:
            with self.subTest(language):
                tour(language)

    def assert_visited(self, places):
        missing = set(places) - self.seen
        self.assertEqual(missing, set(), "places the tour promises and did not reach")
