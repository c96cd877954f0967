"""A tour of the game's screens and popups in every language it speaks, for the screens_*_test.py scenarios.

Each tour looks over every place it stops at, and fails on a text that overflows its place, lacks a glyph, or names a
text id that the tables do not hold. It also keeps which scenes and popups it saw, so that each scenario can check
that it reached every place it promises to reach.
"""
import json
from pathlib import Path

from harness import Scenario

CONTENT = Path(__file__).resolve().parents[2] / "content/Assets"
LANGUAGES = {"ja": 0, "en": 1, "zh-Hans": 2, "zh-Hant": 3, "ko": 4, "th": 10, "id": 11}
COLUMNS = {"ja": "Ja", "en": "En", "zh-Hans": "ZhHans", "zh-Hant": "ZhHant", "ko": "Ko", "th": "Th", "id": "Idn"}
PICTURED = ("ja", "en", "th")
UNDEFINED = "[Undefined]"

# Popups shown under a key that does not end with the name of their mould. The option popups have a variant for a
# shared shift and room; the completion letters share a key, so a tour names the one it reads; the waits for a room
# share one mould.
KEYS = {"HomeOptionPopup": "OptionPopupVariant{}Home", "InGameOptionPopup": "OptionPopupVariant{}InGame",
        "TitleOptionPopup": "OptionPopupVariantTitle", "ConnectingPopup": "ConnectingPopupController",
        "MultiReconnectingPopup": "ConnectingPopupController", "InGameReconnectingPopup": "ConnectingPopupController"}


def moulds(key, scene):
    """The moulds of the popup shown under `key` in `scene`."""
    if key in KEYS:
        return {KEYS[key].format("Multi" if scene.startswith("Multi") else "")}
    return {mould for mould in popups() if key.endswith(mould)}


# What each tour promises to reach, by scene and popup mould names.
TOURS = {
    "first run": {"BootScene", "TitleScene", "DownloadPopup", "WrittenOathScene", "WrittenOathWarningPopupVariant1",
                  "WrittenOathWarningPopupVariant2", "RegisterUserPopup", "PreStartWarningScene", "ModeSelectScene",
                  "RoleSelectPopup", "EosLoginPopup", "EosCreateLobbyPopup", "EosJoinLobbyPopup"},
    "title menu": {"TitleScene", "TitleMenuPopup", "OptionPopupVariantTitle", "CacheClearPopup", "LogoutPopup",
                   "MemberInquiryPopup", "RenameUserPopup"},
    "desk": {"HomeScene", "AnomalyLibraryPopup", "AnomalyPlaceViewPopup", "HomeMenuPopup", "OptionPopupVariantHome",
             "OperationPopupVariantFirstTime", "InGameScene", "PausePopup", "OperationPopupNextTime",
             "OptionPopupVariantInGame", "RetirePopup"},
    "fourth site": {"StageReleasePopup", "HazardConsentPopup", "CompleteNormalPopup", "CompleteHardPopup"},
    "result and options": {"ResultScene", "OptionScene"},
    "co-op room": {"MultiHomeScene", "OperationPopupVariantFirstTime", "OperationMultiPopup", "HomeMenuPopup",
                   "OptionPopupVariantMultiHome", "EosLobbyKickPopup", "MultiInGameScene", "PausePopup",
                   "OptionPopupVariantMultiInGame"},
    "room lost": {"EosLobbyDissolvedPopup"},
    "shift joined again": {"ConnectingPopupController"},
    "co-op result": {"MultiResultScene"},
    "oath declined": {"WrittenOathEndGamePopup"},
    "failed home": {"HomeFailurePopup"},
    "update demanded": {"NeedsUpdatePopup"},
    "download cut": {"ConnectionFailurePopup"},
}

# The places that no tour reaches, and why.
UNTOURED = {
    "EosLobbyReconnectingPopup": "nothing opens it: the co-op screens wait for a lost room in the common waiting popup",
    "DisconnectedPopup": "nothing opens it: a line lost in a room or a shared shift brings the waiting popup, a notice "
                         "or the room's end",
    "AppVersionUpdatePopup": "nothing opens it: the title asks for an update with a popup of its own",
    "RegisterMenuPopup": "no screen opens it: the title's menu opens the staff record in its place",
    "RegisterSuccessPopup": "opened only from the register menu",
}


def said(text_id, language):
    """The text that the tables hold under this id, in this language."""
    for table in (CONTENT / "Master/Localization").glob("*.json"):
        for row in json.loads(table.read_text(encoding="utf-8"))["Datas"]:
            if row["Id"] == text_id:
                return row[COLUMNS[language]]
    raise KeyError(text_id)


def scenes():
    return {path.stem for path in (CONTENT / "Scenes").glob("*.tableau")}


def popups():
    folders = (CONTENT / "Mould/UI/Popup", CONTENT / "AddressableAssets/Prefab/Popup")
    return {path.stem for folder in folders for path in folder.glob("*.mould")}


class Tour(Scenario):
    """Keeps what the test saw, in `seen`, as scene and popup mould names."""

    def setUp(self):
        super().setUp()
        self.seen = set()

    def look_over(self, game, name, language, popup=None):
        """Fails on a flawed text in the picture, and remembers the scene and the popups shown, and `popup`."""
        view = game.look()
        self.seen.add(view["scene"])
        for key in view["popups"]:
            self.seen |= moulds(key, view["scene"])
        if popup:
            self.seen.add(popup)
        if language in PICTURED:
            game.shot(f"screens-{name}-{language}")
        flawed = [(text["text"], text["missingGlyphs"]) for text in view["texts"]
                  if text["overflows"] or text["missingGlyphs"] or UNDEFINED in text["text"]]
        self.assertEqual(flawed, [], f"{name} in {language}")

    def each_language(self, tour):
        """Runs `tour(language)` once for each language, each in a subtest."""
        for language in LANGUAGES:
            with self.subTest(language):
                tour(language)

    def assert_visited(self, places):
        missing = set(places) - self.seen
        self.assertEqual(missing, set(), "places the tour promises and did not reach")
