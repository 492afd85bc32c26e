#!/usr/bin/python3
"""Renders resources/film/sources/NAME.yaml to resources/film/NAME.ogv (Ogg Theora and Vorbis).

A source gives `size`, `seconds`, `fps`, a `picture` (an SVG beside it), `sounds` (clips with a start time `at`
and a `gain` in dB), `tracks`, and perhaps `smaller`: the names and sizes of more copies. Each frame is the picture
with every ${track} replaced by that track's value. The picture can use the game's art, in the art's own
coordinates: <use href="#art/characters/zuki/head"/>. A track is one of:

  {0: 10, 2: 40}           numbers by second, eased between
  {0: open, 2: closed}     words by second, each held until the next
  {swing: 5, every: 2}     to and fro between -5 and 5
  {run: 300, every: 2}     steadily from 0 to 300, over and over
"""

import argparse
import math
import string
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art import with_art

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"
JOBS = 2


def value_at(track, time):
    if "swing" in track:
        return track["swing"] * math.sin(2 * math.pi * time / track["every"])
    if "run" in track:
        return track["run"] * (time / track["every"] % 1)
    keys = sorted(track.items())
    for (start, first), (end, last) in zip(keys, keys[1:]):
        if time < end and isinstance(first, str):
            return first
        if time < end:
            progress = max(0, (time - start) / (end - start))
            return first + (last - first) * (1 - math.cos(math.pi * progress)) / 2
    return keys[-1][1]


def draw(film, picture, time, path):
    values = {name: value_at(track, time) for name, track in film["tracks"].items()}
    texts = {name: value if isinstance(value, str) else f"{value:.3f}" for name, value in values.items()}
    width, height = film["size"]
    command = ["rsvg-convert", f"--width={width}", f"--height={height}", "-o", path]
    subprocess.run(command, input=string.Template(picture).substitute(texts).encode(), check=True)


def draw_frames(film, picture, times, folder):
    with ThreadPoolExecutor(JOBS) as pool:
        drawings = [pool.submit(draw, film, picture, time, folder / f"{n:05}.png") for n, time in enumerate(times)]
    for drawing in drawings:
        drawing.result()


def sound_filter(film):
    """The ffmpeg graph that places each sound, mixes them and fades out at the film's end."""
    chains = []
    labels = ""
    for index, sound in enumerate(film["sounds"], start=1):
        delay = round(1000 * sound.get("at", 0))
        placing = f"aformat=channel_layouts=stereo,volume={sound.get('gain', 0)}dB,adelay={delay}:all=1"
        chains.append(f"[{index}:a]{placing}[s{index}]")
        labels += f"[s{index}]"
    ending = f"apad,atrim=end={film['seconds']},afade=t=out:st={film['seconds'] - 0.5}:d=0.5"
    chains.append(f"{labels}amix=inputs={len(film['sounds'])}:normalize=0,{ending}[sound]")
    return ";".join(chains)


def encode(film, folder, size, path):
    command = ["ffmpeg", "-v", "error", "-y", "-framerate", str(film["fps"]), "-i", folder / "%05d.png"]
    for sound in film["sounds"]:
        command += ["-i", RESOURCES / "sound" / f"{sound['clip']}.ogg"]
    command += ["-filter_complex", sound_filter(film), "-map", "0:v", "-map", "[sound]", "-s", "{}x{}".format(*size)]
    command += ["-c:v", "libtheora", "-q:v", str(film.get("quality", 8)), "-g", "48", "-pix_fmt", "yuv420p"]
    command += ["-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", path]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(
        prog="tools/film/render.py", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("name")
    parser.add_argument("--stills", type=Path, metavar="DIR", help="only draw two frames a second, into this folder")
    arguments = parser.parse_args()
    # Once the arguments are good: --help installs nothing.
    if subprocess.run(["bash", "-c", "source tools/setup.sh && install_packages authoring"], cwd=ROOT).returncode:
        sys.exit(1)
    import yaml  # Perhaps only just installed.

    sources = RESOURCES / "film" / "sources"
    film = yaml.safe_load((sources / f"{arguments.name}.yaml").read_text())
    picture = with_art((sources / film["picture"]).read_text(), RESOURCES)
    rate = 2 if arguments.stills else film["fps"]
    times = [frame / rate for frame in range(round(film["seconds"] * rate))]
    if arguments.stills:
        draw_frames(film, picture, times, arguments.stills)
        return
    with tempfile.TemporaryDirectory() as folder:
        draw_frames(film, picture, times, Path(folder))
        for name, size in {arguments.name: film["size"], **film.get("smaller", {})}.items():
            encode(film, Path(folder), size, RESOURCES / "film" / f"{name}.ogv")


if __name__ == "__main__":
    main()
