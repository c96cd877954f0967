"""The bake's command line. Run it through scripts/bake, which starts it inside Blender."""

import argparse
import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from art.bake import balance, check, contact_sheet, failure, paths, stage, tables  # noqa: E402
from art.bake.pictures import Record, RoomBake, stored_faults  # noqa: E402
from art.bake.studio import DRAFT, FINAL, Studio  # noqa: E402


def parse(arguments):
    parser = argparse.ArgumentParser(prog="scripts/bake", description="Bakes a site, redoing only what has changed.")
    parser.add_argument("site", help='a folder of art/sites, or "failure" for the pictures of a lost shift')
    parser.add_argument("only", nargs="*", type=int, help="room numbers (1) and anomaly numbers (101); default all")
    parser.add_argument("--draft", action="store_true", help="small, quick pictures for review; content/ is untouched")
    parser.add_argument("--rooms", action="store_true", help="leave out the anomalies")
    parser.add_argument("--data", action="store_true", help="only the scene, tables and texts; nothing is rendered")
    parser.add_argument("--check", action="store_true", help="only judge the committed patches; nothing is made")
    parser.add_argument("--threads", type=int, default=4)
    return parser.parse_intermixed_args(arguments)


def bake_pictures(site, options):
    studio, only, faults = Studio(DRAFT if options.draft else FINAL, options.threads), set(options.only), []
    for number, room in enumerate(site.rooms, 1):
        whole = not only or number in only
        wanted = {
            anomaly.number for anomaly in room.anomalies if (whole or anomaly.number in only) and not options.rooms
        }
        if whole or wanted:
            faults += RoomBake(site, number, studio).run(lambda anomaly: anomaly.number in wanted)
    if not (options.draft or options.rooms or only):
        contact_sheet.bake(site, paths.CACHE / site.name / "final")
    print(f"Review sheets are in {paths.CACHE / site.name}")
    return faults


def bake_data(site):
    record = Record(site)
    unbaked = [each.number for _, each in site.anomalies if each.is_rendered and str(each.number) not in record.entries]
    if unbaked:
        return [f"the scene and tables were not written, as these have no pictures yet: {unbaked}"]
    balance.bake()
    tables.bake(site)
    stage.bake(site, record)
    return []


def main(arguments):
    options = parse(arguments)
    if options.site == "failure":
        failure.bake(options.threads)
        return 0
    site = importlib.import_module(f"art.sites.{options.site}").SITE
    faults = list(check.faults(site))
    if options.check:
        faults += stored_faults(site)
        print(f"{site.name}: {len(faults)} faults")
    is_sound = not faults and not options.check
    if not (options.data or options.check):
        faults += bake_pictures(site, options)
    if is_sound and not options.draft and not options.only:
        faults += bake_data(site)
    for fault in faults:
        print(f"fault: {fault}")
    return 1 if faults else 0


sys.stdout.reconfigure(line_buffering=True)
sys.exit(main(sys.argv[sys.argv.index("--") + 1 :]))
