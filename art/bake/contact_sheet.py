"""The pages of the docs that show a site: its rooms, and every rendered anomaly before and after."""

from PIL import Image

from . import paths

ROOM_SIZE = (640, 360)
SHEET_WIDTH = 1440


def bake(site, reviews):
    """`reviews` is the folder of the site's final review sheets."""
    folder, numbers = paths.ROOT / "docs" / "sites", range(1, len(site.rooms) + 1)
    folder.mkdir(exist_ok=True)
    rooms = [Image.open(paths.stored(paths.preview(site, n))).resize(ROOM_SIZE, Image.LANCZOS) for n in numbers]
    _tiled(rooms, 3).save(folder / f"{site.name}.webp", quality=85)
    anomalies = _tiled([Image.open(path) for path in sorted(reviews.glob("room_*_anomalies.jpg"))], 1)
    anomalies.thumbnail((SHEET_WIDTH, anomalies.height), Image.LANCZOS)
    anomalies.save(folder / f"{site.name}-anomalies.webp", quality=78)


def _tiled(images, across):
    rows = [images[i : i + across] for i in range(0, len(images), across)]
    page, top = Image.new("RGB", (images[0].width * across, sum(row[0].height for row in rows))), 0
    for row in rows:
        for column, image in enumerate(row):
            page.paste(image, (column * image.width, top))
        top += row[0].height
    return page
