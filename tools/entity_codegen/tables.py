"""Reads the component tables, and works out the names and orders that follow from them."""

import tomllib
from dataclasses import dataclass, field
from pathlib import Path

EVENT_KINDS = ["any", "any_removed", "self", "self_removed"]


def lower_first(name):
    return name[0].lower() + name[1:]


@dataclass
class Component:
    name: str
    meaning: str
    fields: dict = field(default_factory=dict)
    unique: bool = False
    events: list = field(default_factory=list)
    priorities: dict = field(default_factory=dict)
    cleanup: int = 0
    key: str = ""
    key_order: str = "std::less<>"
    mutable: bool = False
    prefix: str = "is"
    getter: str = ""
    include: str = ""
    also_in: list = field(default_factory=list)

    def __post_init__(self):
        if not set(self.priorities) <= set(self.events) <= set(EVENT_KINDS):
            raise ValueError(f"{self.name}: events are among {EVENT_KINDS}, and only they have priorities")
        if self.key and self.key not in self.fields:
            raise ValueError(f"{self.name}: its key is not one of its fields")
        if self.also_in and self.fields:
            raise ValueError(f"{self.name}: only a flag can live in several contexts")

    @property
    def accessor(self):
        return lower_first(self.name) if self.fields else self.prefix + self.name

    @property
    def struct(self):
        return f"{self.name}Component"


@dataclass
class Event:
    context_name: str
    component: Component
    kind: str

    @property
    def is_any(self):
        return self.kind.startswith("any")

    @property
    def is_removal(self):
        return self.kind.endswith("removed")

    @property
    def subject(self):
        return ("Any" if self.is_any else "") + self.component.name + ("Removed" if self.is_removal else "")

    @property
    def name(self):
        return (self.context_name if self.component.also_in else "") + self.subject

    @property
    def listener(self):
        return f"{self.name}Listener"

    @property
    def fields(self):
        return {} if self.is_removal else self.component.fields

    @property
    def order(self):
        return self.component.priorities.get(self.kind, 0), self.component.name, self.is_removal


@dataclass
class Context:
    folder: str
    name: str
    components: list
    includes: list = field(default_factory=list)
    declarations: list = field(default_factory=list)
    large_types: list = field(default_factory=list)

    @property
    def entity(self):
        return f"{self.name}Entity"

    @property
    def lookup(self):
        return f"{self.name}ComponentsLookup"

    @property
    def events(self):
        """In the order of delivery."""
        events = [Event(self.name, component, kind) for component in self.components for kind in component.events]
        return sorted(events, key=lambda event: event.order)

    @property
    def cleanups(self):
        return sorted((each for each in self.components if each.cleanup), key=lambda each: each.cleanup)

    @property
    def component_names(self):
        """In index order, listener lists included."""
        names = [each.name for each in self.components] + [event.listener for event in self.events]
        return sorted(names, key=lambda name: name + "Component")

    def path(self, suffix):
        return f"entity_model/{self.folder}/{self.folder}_{suffix}"

    def id_of(self, name):
        return f"{self.lookup}::Id({self.lookup}::{name})"

    def passed(self, cpp_type):
        """The type of a parameter that carries a field of this type."""
        is_large = cpp_type.startswith("std::") or cpp_type in self.large_types
        return f"const {cpp_type}&" if is_large else cpp_type


def read_context(path):
    try:
        table = tomllib.loads(path.read_text(encoding="utf-8"))
        components = [Component(name, **keys) for name, keys in table.items() if isinstance(keys, dict)]
        settings = {name: value for name, value in table.items() if not isinstance(value, dict)}
        return Context(path.parent.name, settings.pop("context"), components, **settings)
    except (KeyError, TypeError, ValueError) as error:
        raise SystemExit(f"{path}: {error}") from error


def read_contexts(folder):
    contexts = {each.name: each for each in map(read_context, sorted(Path(folder).glob("*/components.toml")))}
    shared = [component for each in contexts.values() for component in each.components if component.also_in]
    for component in shared:
        for name in component.also_in:
            contexts[name].components.append(component)
    return list(contexts.values())
