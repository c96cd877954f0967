"""Two players at work in a shift for two, who go round the cameras and report what the driver says is there."""

# Things that come and go in the rooms, each with a place in the picture to hold.
ORDINARY = [100101, 100203, 100503]
JOINT = 100110
LOCK = 100309
NOTHING = (0.5, 0.75)
CAMERAS = 6


def power(game):
    return next((text for text in game.texts() if text.startswith("POWER")), None)


def is_locked(game):
    log = game.log()
    return log.count("ロック付与") > log.count("ロック解除")


class Crew:
    """Both players, who go round the cameras and report what the driver says is there. Whoever is locked on the way
    is freed by the other."""

    def __init__(self, scenario, host, guest):
        self.scenario, self.host, self.guest = scenario, host, guest
        self.locks_freed = 0

    def anomalies(self):
        return self.host.look().get("anomalies", [])

    def wait_for(self, wanted, seconds=60):
        """Until an anomaly of these ids is out, and gives it."""
        return self.host.wait_until(lambda: next((a for a in self.anomalies() if a["id"] in wanted), None),
                                    f"one of {wanted}", seconds=seconds)

    def go_to(self, game, camera):
        for _ in range(CAMERAS * 2):
            if is_locked(game):
                self.free(game)
            if game.look().get("camera") == camera:
                return
            game.press("NextCameraButton")
            game.wait(0.3)
        raise AssertionError(f"{game.name} cannot reach camera {camera}: {game.look().get('camera')}")

    def free(self, owner):
        """The partner looks away and back, which shows it the anomaly that holds the owner's camera, and reports it."""
        partner = self.guest if owner is self.host else self.host
        anomaly = self.wait_for([LOCK], seconds=5)
        self.scenario.shots("coop-lock", self.host, self.guest)
        self.go_to(partner, anomaly["camera"] % CAMERAS + 1)
        partner.wait(1.5)
        self.report(partner, anomaly, seconds=3)
        self.until_reported(LOCK)
        owner.wait_until(lambda: not is_locked(owner), "the lock to be lifted", seconds=10)
        self.locks_freed += 1

    def spot(self, game, anomaly_id):
        """Where it is in the picture, if it is still out. Nothing appears while it is watched, so a player who has
        been watching its camera all along looks away: until then the guest's game has no trace of what the host drew
        for that camera, though the host has it out. And an earlier report's outcome may still cover the picture."""
        for attempt in range(4):
            game.wait(1)
            camera = game.look()["camera"]
            found = next((a for a in game.look()["anomalies"] if a["id"] == anomaly_id), None)
            if found and "x" in found:
                return found["x"], found["y"]
            if not found and not self.is_out(anomaly_id):
                return None
            if attempt % 2:
                self.go_to(game, camera % CAMERAS + 1)
                game.wait(1)
                self.go_to(game, camera)
        return None

    def report(self, game, anomaly, seconds=2.3):
        self.go_to(game, anomaly["camera"])
        if point := self.spot(game, anomaly["id"]):
            game.hold(*point, seconds)
        return bool(point)

    def both_at(self, wanted, seconds=60):
        """Both players at the camera of one of these anomalies, and where it is in each one's picture."""
        for _ in range(5):
            anomaly = self.wait_for(wanted, seconds)
            for game in (self.host, self.guest):
                self.go_to(game, anomaly["camera"])
            points = [self.spot(game, anomaly["id"]) for game in (self.host, self.guest)]
            if all(points):
                return anomaly, points
        raise AssertionError(f"the two never meet at one of {wanted}")

    def report_one(self, game, wanted):
        """Reports the first of these anomalies to come out that is still there when this player gets to it."""
        for _ in range(5):
            anomaly = self.wait_for(wanted)
            if self.report(game, anomaly):
                self.until_reported(anomaly["id"])
                return anomaly
        view = game.look()
        raise AssertionError(f"{game.name} reaches none of {wanted} in time: at camera {view.get('camera')} with "
                             f"{view.get('anomalies')} and popups {view['popups']}, while the host has {self.anomalies()}")

    def is_out(self, anomaly_id):
        return any(a["id"] == anomaly_id for a in self.anomalies())

    def until_reported(self, anomaly_id):
        self.host.wait_until(lambda: not self.is_out(anomaly_id), f"{anomaly_id} to be reported", seconds=20)
        self.scenario.until_both(lambda game: all(a["id"] != anomaly_id for a in game.look()["anomalies"]),
                                 f"{anomaly_id} to be gone on both sides", self.host, self.guest)
