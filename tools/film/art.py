"""Lends the game's drawings to a film's picture."""

import re
import xml.etree.ElementTree as ElementTree

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)


def as_definitions(name, file):
    """The drawing as a group with the id `name`, whose parts have the ids `name/part`."""
    text = re.sub(r'(\bid="|href="#|url\(#)', rf"\g<1>{name}/", file.read_text())
    root = ElementTree.fromstring(text)
    style = {key: value for key, value in root.attrib.items() if key.startswith(("stroke", "fill"))}
    for part in root.findall("*[@data-sprite]"):
        part.attrib = {**style, **part.attrib}
        part.attrib.pop("display", None)
    root.tag = f"{{{SVG}}}g"
    root.attrib = {"id": name, **style}
    return ElementTree.tostring(root, encoding="unicode")


def with_art(picture, resources):
    """Adds to the picture every drawing that it uses as `#art/folder/name` or `#art/folder/name/part`."""
    names = sorted(set(re.findall(r'href="#(art/\w+/\w+)', picture)))
    definitions = "".join(as_definitions(name, resources / f"{name}.svg") for name in names)
    return picture.replace("</svg>", f"<defs>{definitions}</defs></svg>")
