"""Materials, shapes, architecture, props and figures from which the rooms are composed.

Lengths are metres, angles degrees, and z is up. A prop stands on the origin and faces -y; one that hangs on a wall has
its back at y = 0. Nothing here needs Blender: a shape is plain, immutable data.
"""
