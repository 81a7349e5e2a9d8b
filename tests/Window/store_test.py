"""The real game window: after the first start, the coin store opened from the main menu, a
rewarded test ad watched to its end with the pointer at the places the UI tree reports, and the
store's coins arriving on its coin counter."""
import sys

from ui_tree_driver import Game

STORE = "GameCanvas/Views/StoreView/Content/"
POPUP = "GameCanvas/Popups/WatchAdsPopup/Panel/Card/Body/Content/"


def amount(game):
    node = game.find(STORE + "TopBar/CoinBar/CoinBar/Pill/Amount")
    return int(node["text"].replace(",", "")) if node and node.get("text") else None


def main(program):
    game = Game(program)
    try:
        game.play_first_start()
        game.click_when_touchable("MainMenuView/MenuButtons/Store", 10)
        game.wait_for(lambda: amount(game) is not None, 10, "the store and its coin counter")
        before = amount(game)
        # The first rewarded ad is asked for 20 s after the ads start; the button takes presses
        # once it has loaded.
        game.click_when_touchable(STORE + "OfferCard/WatchAdButton", 90)
        game.click_when_touchable(POPUP + "WatchButton", 10)
        game.wait_for(lambda: game.find("TestAdNetwork/FullScreenAd"), 10, "the test ad")
        # The close button appears after 5 s; pressed then, the ad would earn nothing. Wait for
        # the end of the countdown.
        game.wait_for(lambda: "Reward earned" in (game.find(
            "TestAdNetwork/FullScreenAd/Creative/Message") or {}).get("text", ""), 30,
            "the end of the countdown")
        game.click_when_touchable("TestAdNetwork/FullScreenAd/Corner/Close", 5)
        game.wait_for(lambda: amount(game) == before + 30, 10, "the coins on the store's counter")
        assert game.find("GameCanvas/Popups/WatchAdsPopup") is None, "the popup closed"
        print("store: a rewarded test ad watched to its end, %d → %d coins" % (before, before + 30))
    finally:
        game.quit()


if __name__ == "__main__":
    main(sys.argv[1])
