#!/usr/bin/python3
"""Renders resources/film/sources/NAME.yaml to resources/film/NAME.ogv (Ogg Theora and Vorbis).

A source gives `size`, `seconds`, `fps`, a `picture` (an SVG beside it), `sounds` (clips with a start time `at`
and a `gain` in dB) and `tracks`. A track maps seconds to numbers and eases between them. Each frame is the picture
with every ${track} replaced by that track's value.
"""

import argparse
import math
import string
import subprocess
import tempfile
from pathlib import Path

import yaml

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def value_at(track, time):
    keys = sorted(track.items())
    for (start, first), (end, last) in zip(keys, keys[1:]):
        if time < end:
            progress = max(0, (time - start) / (end - start))
            return first + (last - first) * (1 - math.cos(math.pi * progress)) / 2
    return keys[-1][1]


def draw_frames(film, source_folder, folder):
    picture = string.Template((source_folder / film["picture"]).read_text())
    width, height = film["size"]
    for frame in range(round(film["seconds"] * film["fps"])):
        values = {name: f"{value_at(track, frame / film['fps']):.3f}" for name, track in film["tracks"].items()}
        command = ["rsvg-convert", f"--width={width}", f"--height={height}", "-o", folder / f"{frame:05}.png"]
        subprocess.run(command, input=picture.substitute(values).encode(), check=True)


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


def encode(film, folder, path):
    command = ["ffmpeg", "-v", "error", "-y", "-framerate", str(film["fps"]), "-i", folder / "%05d.png"]
    for sound in film["sounds"]:
        command += ["-i", RESOURCES / "sound" / f"{sound['clip']}.ogg"]
    command += ["-filter_complex", sound_filter(film), "-map", "0:v", "-map", "[sound]"]
    command += ["-c:v", "libtheora", "-q:v", str(film.get("quality", 8)), "-g", "48", "-pix_fmt", "yuv420p"]
    command += ["-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", path]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("name")
    name = parser.parse_args().name
    sources = RESOURCES / "film" / "sources"
    film = yaml.safe_load((sources / f"{name}.yaml").read_text())
    with tempfile.TemporaryDirectory() as folder:
        draw_frames(film, sources, Path(folder))
        encode(film, Path(folder), RESOURCES / "film" / f"{name}.ogv")


if __name__ == "__main__":
    main()
