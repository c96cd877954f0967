"""Renders scenes with Blender's path tracer. This is the only module that needs Blender."""

import os
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image

from art.kit import textures
from art.kit.geometry import linear

FARTHEST = 200.0
GRIME_SPAN = 4.5

# The name we give each pass, Blender's name for it, and its number of channels.
PASSES = {
    "combined": ("Image", 3),
    "albedo": ("DiffCol", 3),
    "direct": ("DiffDir", 3),
    "indirect": ("DiffInd", 3),
    "emission": ("Emit", 3),
    "normal": ("Normal", 3),
    "depth": ("Mist", 1),
    "openness": ("AO", 1),
}


class Renderer:
    """Keeps what it has loaded between renderings, so that a small change to a scene costs little."""

    def __init__(self, threads):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self._folder = tempfile.TemporaryDirectory(prefix="orvale-bake-")
        self._scene = bpy.context.scene
        self._objects, self._materials, self._images = {}, {}, {}
        self._scene.camera = self._link(bpy.data.cameras.new("camera"))
        self._scene.world = bpy.data.worlds.new("sky")
        self._configure(threads)
        self._route_passes()

    def render(self, scene, size, samples, region=None):
        """The passes of `region` (left, top, right, bottom) of the picture, each as (channels, rows, columns).

        A pixel gets the same random numbers whatever the region, so what a change does not touch stays identical.
        """
        self._load(scene)
        width, height = size
        left, top, right, bottom = region or (0, 0, width, height)
        settings = self._scene.render
        settings.resolution_x, settings.resolution_y = size
        settings.border_min_x, settings.border_max_x = (left + 0.25) / width, (right + 0.25) / width
        settings.border_min_y, settings.border_max_y = 1 - (bottom - 0.25) / height, 1 - (top - 0.25) / height
        self._scene.cycles.samples = samples
        with _silenced():
            bpy.ops.render.render()
        passes = {name: self._read(name)[:channels] for name, (_, channels) in PASSES.items()}
        passes["depth"] *= FARTHEST
        return passes

    def _configure(self, threads):
        settings, cycles, world = self._scene.render, self._scene.cycles, self._scene.world
        settings.engine = "CYCLES"
        settings.threads_mode, settings.threads = "FIXED", threads
        settings.use_persistent_data = settings.use_border = settings.use_crop_to_border = True
        cycles.use_denoising = cycles.use_adaptive_sampling = cycles.use_auto_tile = False
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 3, 2, 1
        cycles.transmission_bounces, cycles.transparent_max_bounces = 2, 10
        cycles.min_light_bounces, cycles.min_transparent_bounces, cycles.blur_glossy = 1, 10, 3.0
        cycles.sample_clamp_indirect, cycles.filter_width = 2.5, 1.4
        world.cycles.sampling_method = "NONE"
        world.light_settings.distance = 0.45
        world.mist_settings.start, world.mist_settings.depth, world.mist_settings.falloff = 0, FARTHEST, "LINEAR"
        layer = self._scene.view_layers[0]
        for name in ("diffuse_color", "diffuse_direct", "diffuse_indirect", "emit", "normal", "mist"):
            setattr(layer, f"use_pass_{name}", True)
        layer.use_pass_ambient_occlusion = True

    def _route_passes(self):
        self._scene.use_nodes = True
        tree = self._scene.node_tree
        output = tree.nodes.new("CompositorNodeOutputFile")
        output.base_path = self._folder.name
        output.format.file_format, output.format.color_depth, output.format.exr_codec = "OPEN_EXR", "32", "NONE"
        output.file_slots.clear()
        for name, (source, _) in PASSES.items():
            tree.links.new(tree.nodes["Render Layers"].outputs[source], output.file_slots.new(name))

    def _read(self, name):
        image = bpy.data.images.load(f"{self._folder.name}/{name}0001.exr")
        width, height = image.size
        values = np.empty(width * height * 4, np.float32)
        image.pixels.foreach_get(values)
        bpy.data.images.remove(image)
        return np.ascontiguousarray(values.reshape(height, width, 4)[::-1].transpose(2, 0, 1))

    def _link(self, data):
        linked = bpy.data.objects.new(data.name, data)
        self._scene.collection.objects.link(linked)
        return linked

    def _load(self, scene):
        wanted = {mesh.fingerprint: (self._mesh, mesh) for mesh in scene.meshes}
        wanted |= {light.fingerprint: (self._light, light) for light in scene.lights}
        stale = [self._objects.pop(key) for key in self._objects.keys() - wanted.keys()]
        bpy.data.batch_remove(stale + [each.data for each in stale])
        for key in sorted(wanted.keys() - self._objects.keys()):
            make, part = wanted[key]
            self._objects[key] = make(part)
        camera = self._scene.camera
        camera.data.lens, camera.data.clip_start, camera.data.clip_end = scene.camera.lens, 0.03, 2 * FARTHEST
        _aim(camera, scene.camera.position, scene.camera.target, scene.camera.roll)
        self._scene.world.color = linear(scene.sky)

    def _light(self, light):
        # Blender picks among lights in the order of their names, and the noise of a patch must match its room's.
        data = bpy.data.lights.new(light.fingerprint, light.kind)
        data.color, data.energy = linear(light.colour), light.power
        if light.kind == "SUN":
            data.angle = np.radians(light.size)
        elif light.kind == "AREA":
            data.size = light.size
        else:
            data.shadow_soft_size = light.size
        if light.kind == "SPOT":
            data.spot_size, data.spot_blend = np.radians(light.cone), 0.6
        data.cycles.use_multiple_importance_sampling = False
        lamp = self._link(data)
        lamp.visible_camera = False
        _aim(lamp, light.position, light.target)
        return lamp

    def _mesh(self, mesh):
        data = bpy.data.meshes.new(mesh.fingerprint)
        count = len(mesh.triangles)
        data.vertices.add(len(mesh.points))
        data.vertices.foreach_set("co", np.float32(mesh.points).ravel())
        data.loops.add(3 * count)
        data.loops.foreach_set("vertex_index", np.int32(mesh.triangles).ravel())
        data.polygons.add(count)
        data.polygons.foreach_set("loop_start", np.arange(0, 3 * count, 3, dtype=np.int32))
        data.polygons.foreach_set("loop_total", np.full(count, 3, np.int32))
        data.polygons.foreach_set("use_smooth", np.ones(count, bool))
        data.uv_layers.new().data.foreach_set("uv", np.float32(mesh.uv / mesh.material.scale).ravel())
        gain = 1 if mesh.material.is_picture else 1 / mesh.material.texture.mean
        tint = np.ones((count, 3, 4), np.float32)
        tint[..., :3] = mesh.tint * linear(mesh.material.colour) * gain
        data.attributes.new("tint", "FLOAT_COLOR", "CORNER").data.foreach_set("color", tint.ravel())
        data.update(calc_edges=True)
        data.use_auto_smooth, data.auto_smooth_angle = not mesh.material.is_soft, np.radians(42)
        data.materials.append(self._material(mesh.material.but(colour="#ffffff", scale=1.0)))
        placed = self._link(data)
        # A bulb or a lantern's paper must not shut in the light that stands for it.
        placed.visible_shadow = placed.visible_diffuse = not mesh.material.glow
        return placed

    def _material(self, material):
        if material not in self._materials:
            made = self._materials[material] = bpy.data.materials.new("material")
            made.use_nodes = True
            made.cycles.sample_as_light = False
            _Shader(made.node_tree, self._image).build(material)
        return self._materials[material]

    def _image(self, texture):
        if texture not in self._images:
            path = Path(self._folder.name, f"{texture.fingerprint}.png")
            Image.fromarray(texture.pixels).save(path, compress_level=0)
            self._images[texture] = bpy.data.images.load(str(path))
        return self._images[texture]


class _Shader:
    """Builds the cheapest node tree that shows a material."""

    def __init__(self, tree, load_image):
        self._tree, self._load_image = tree, load_image
        tree.nodes.clear()

    def build(self, material):
        pattern = self._node("TexImage", image=self._load_image(material.texture))
        if _only_darkens(material):
            tint = self._multiply(pattern[1], (1, 1, 1, 1), self._node("Gamma", {0: pattern[0], 1: 0.25})[0])
            self._node("OutputMaterial", {0: self._node("BsdfTransparent", {0: tint})[0]})
            return
        colour = self._multiply(1.0, pattern[0], self._node("Attribute", attribute_name="tint")[0])
        if material.grime:
            colour = self._multiply(material.grime, colour, self._grime())
        shader = self._scattering(material, colour, pattern[0])
        if material.glow:
            shader = self._node("AddShader", {0: shader, 1: self._node("Emission", {0: colour, 1: material.glow})[0]})[
                0
            ]
        opacity = material.opacity
        if material.texture.pixels[..., 3].min() < 255:
            solidity = opacity * (2 if material.gloss else 1)
            opacity = self._node("Math", {0: pattern[1], 1: solidity}, operation="MULTIPLY", use_clamp=True)[0]
        if opacity != 1:
            shader = self._mix(opacity, self._node("BsdfTransparent")[0], shader)
        self._node("OutputMaterial", {0: shader})

    def _scattering(self, material, colour, height):
        normal = {}
        if material.bump:
            normal["Normal"] = self._node("Bump", {"Height": height, "Distance": material.bump / 1000})[0]
        shader = self._node("BsdfDiffuse", {0: colour} | normal)[0]
        if material.metal:
            reflection = self._node("BsdfGlossy", {0: colour, 1: material.roughness} | normal)[0]
            return self._mix(1 - 0.6 * material.roughness, shader, reflection)
        if material.translucency:
            shader = self._mix(material.translucency, shader, self._node("BsdfTranslucent", {0: colour})[0])
        if material.gloss:
            grazing = self._node("Math", {0: self._node("LayerWeight")[1], 1: 4.0}, operation="POWER")[0]
            scale = {1: material.gloss * (0.75 - material.roughness), 2: 0.045 * material.gloss}
            share = self._node("Math", {0: grazing} | scale, operation="MULTIPLY_ADD")[0]
            reflection = self._node("BsdfGlossy", {0: (1, 1, 1, 1), 1: material.roughness} | normal)[0]
            shader = self._mix(share, shader, reflection)
        return shader

    def _grime(self):
        position = self._node("NewGeometry")["Position"]
        place = self._node("VectorMath", {0: position, "Scale": 1 / GRIME_SPAN}, operation="SCALE")[0]
        return self._node("TexImage", {0: place}, image=self._load_image(textures.grime()), projection="BOX")[0]

    def _multiply(self, amount, first, second):
        return self._node("MixRGB", {0: amount, 1: first, 2: second}, blend_type="MULTIPLY", use_clamp=True)[0]

    def _mix(self, share, first, second):
        return self._node("MixShader", {0: share, 1: first, 2: second})[0]

    def _node(self, kind, inputs=None, **properties):
        node = self._tree.nodes.new(f"ShaderNode{kind}")
        for name, value in properties.items():
            setattr(node, name, value)
        for socket, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self._tree.links.new(value, node.inputs[socket])
            else:
                node.inputs[socket].default_value = value
        return node.outputs


def _only_darkens(material):
    """A dry, dark stain is rendered as a filter: a half-transparent surface would speckle what lies under it."""
    pixels = material.texture.pixels
    return material.is_picture and not material.gloss and pixels[..., 3].min() == 0 and pixels[..., :3].max() < 64


def _aim(placed, position, target, roll=0.0):
    facing = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
    placed.matrix_world = Matrix.Translation(position) @ facing @ Matrix.Rotation(np.radians(roll), 4, "Z")


@contextmanager
def _silenced():
    """Blender reports every sample on standard output."""
    sys.stdout.flush()
    saved = os.dup(1)
    with open(os.devnull, "w") as nowhere:
        os.dup2(nowhere.fileno(), 1)
        try:
            yield
        finally:
            os.dup2(saved, 1)
            os.close(saved)
