"""A rough play-through of one level by a greedy player, for gen-content.py.

The player makes at most one tap every quarter second and follows the kitchen's rules where they
limit a good player: four seats, stations open at upgrade level 0 only, a cooker's product goes to
the first free tray (or onto the first dish that can take it), an ingredient bin adds to the first
dish that can take it, a drink machine fills one spot at a time, a machine started by a tap fills
all its spots at the end of its run, and a cooked part may wait in a holder until a dish takes it.
It is not the game: no walking animations, no combo coins, no boosters. A level it cannot win is too hard for a real player.
"""

STEP = 0.25  # one tap per step: four taps a second
SEATS = 4
HAPPY_SHARE = 0.7  # a customer is happy while more than this share of the patience is left


class Kitchen:
    def __init__(self, spec, no_burn):
        self.spec = spec
        self.no_burn = no_burn
        self.cookers = {name: [None] * c["count"] for name, c in spec["cookers"].items()}
        self.trays = [None] * spec["trays"]
        self.spots = {d: 0 for d in spec["drinks"]}  # drinks waiting on their spots
        self.brew = {d: 0.0 for d in spec["drinks"]}
        # Machines started by a tap that fill every empty spot of theirs at the end of a run.
        self.batches = spec.get("batches", {})
        self.ready = {d: 0 for d in self.batches}
        self.running = {d: None for d in self.batches}  # seconds run so far, None when idle
        # Holders of a cooked part waiting to go onto a dish.
        self.holders = {p: 0 for p in spec.get("holders", {})}
        self.trashed = self.burnt = 0

    def tick(self, dt):
        for name, slots in self.cookers.items():
            c = self.spec["cookers"][name]
            for slot in slots:
                if slot is None or slot["state"] == "burnt":
                    continue
                slot["t"] += dt
                if slot["state"] == "raw" and slot["t"] >= c["cook"]:
                    slot["state"], slot["t"] = "done", 0.0
                elif slot["state"] == "done" and not self.no_burn and slot["t"] >= c["burn"]:
                    slot["state"] = "burnt"
                    self.burnt += 1
        for d, info in self.spec["drinks"].items():
            if self.spots[d] < info["spots"]:
                self.brew[d] += dt
                if self.brew[d] >= info["brew"]:
                    self.spots[d] += 1
                    self.brew[d] = 0.0
        for d, info in self.batches.items():
            if self.running[d] is not None:
                self.running[d] += dt
                if self.running[d] >= info["brew"]:
                    self.ready[d] = info["spots"]
                    self.running[d] = None

    def can_take(self, item, part):
        """Whether a dish on a tray takes `part` (a free position and the recipe's order)."""
        if item is None or part in item["parts"]:
            return False
        rule = self.spec["parts"].get(part)
        if not rule or rule["base"] != item["base"]:
            return False
        return all(p in item["parts"] for p in rule.get("after", []))

    def first_dish_for(self, part):
        for i, item in enumerate(self.trays):
            if self.can_take(item, part):
                return i
        return None

    def free_tray(self):
        for i, item in enumerate(self.trays):
            if item is None:
                return i
        return None


def play(spec, level, customers, patience, timeout, fail_type, no_burn):
    """Returns (counters, failed): counters has COIN, SERVE, GOOD_SERVE."""
    k = Kitchen(spec, no_burn)
    dishes = spec["dishes"]  # order id -> (base or drink id, parts)
    seats = [None] * SEATS
    nxt, wait, t = 0, 0.0, 0.0
    left = 0
    counters = {"COIN": 0, "SERVE": 0, "GOOD_SERVE": 0}
    total = len(customers)
    limit = timeout if timeout > 0 else 3600
    while t < limit:
        # Customers walk in.
        wait += STEP
        if nxt < len(customers) or timeout > 0:
            entry = customers[nxt % len(customers)]
            if wait >= entry["time"] and None in seats:
                i = seats.index(None)
                seats[i] = {"foods": list(entry["foods"]), "left": patience, "served": 0, "coins": 0}
                nxt += 1
                wait = 0.0
        # Patience runs down.
        for i, c in enumerate(seats):
            if c is None:
                continue
            c["left"] -= STEP
            if c["left"] <= 0:
                seats[i] = None
                left += 1
                if fail_type == "NO_LEAVE":
                    return counters, True
        k.tick(STEP)
        if fail_type == "NO_BURN" and k.burnt:
            return counters, True
        act(k, seats, dishes, patience, counters, spec)
        if fail_type == "NO_TRASH" and k.trashed:
            return counters, True
        t += STEP
        if timeout <= 0 and nxt >= total and all(c is None for c in seats):
            break
    return counters, False


def serve(seat, food_id, patience, counters, spec):
    seat["foods"].remove(food_id)
    seat["served"] += 1
    seat["coins"] += 1 + spec["price"][food_id]
    counters["SERVE"] += 1
    if seat["served"] == 1 and seat["foods"]:
        seat["left"] = patience  # the first of several foods refills the patience
    if not seat["foods"]:
        counters["COIN"] += seat["coins"]
        if seat["left"] > patience * HAPPY_SHARE:
            counters["GOOD_SERVE"] += 1
        return True
    return False


def act(k, seats, dishes, patience, counters, spec):
    """One tap, the most useful first."""
    order = sorted([i for i, c in enumerate(seats) if c], key=lambda i: seats[i]["left"])
    wanted = [(i, f) for i in order for f in seats[i]["foods"]]

    def matches(item, food):
        base, parts = dishes[food]
        return item is not None and item["base"] == base and set(item["parts"]) == set(parts)

    # 1. Serve a finished dish or a drink to the most impatient customer who wants it.
    for i, f in wanted:
        stock = k.spots if f in k.spots else k.ready if f in k.ready else None
        if stock is not None:
            if stock[f] <= 0:
                continue
            stock[f] -= 1
            if serve(seats[i], f, patience, counters, spec):
                seats[i] = None
            return
        for tray, item in enumerate(k.trays):
            if matches(item, f):
                k.trays[tray] = None
                if serve(seats[i], f, patience, counters, spec):
                    seats[i] = None
                return
    # What the waiting orders still need, and what is already on its way.
    need = [f for _, f in wanted if f not in k.spots and f not in k.ready]
    # A machine that fills its spots in one run: start it when an order waits for it.
    for f in [f for _, f in wanted if f in k.ready]:
        if k.running[f] is None and k.ready[f] < k.batches[f]["spots"]:
            k.running[f] = 0.0
            return
    plans = list(need)
    claimed = set()
    for item_index, item in enumerate(k.trays):
        if item is None:
            continue
        for f in plans:
            base, parts = dishes[f]
            if item["base"] == base and set(item["parts"]) <= set(parts) and f not in claimed:
                claimed.add(f)
                break
    # 2. Throw burnt food away; move cooked food on.
    for name, slots in k.cookers.items():
        c = spec["cookers"][name]
        for s, slot in enumerate(slots):
            if slot is None:
                continue
            if slot["state"] == "burnt":
                slots[s] = None
                k.trashed += 1
                return
            if slot["state"] == "done":
                if c["onto"] == "tray":
                    tray = k.free_tray()
                    if tray is not None:
                        k.trays[tray] = {"base": c["product"], "parts": []}
                        slots[s] = None
                        return
                elif c["onto"] == "holder":
                    if k.holders[c["product"]] < spec["holders"][c["product"]]:
                        k.holders[c["product"]] += 1
                        slots[s] = None
                        return
                else:
                    tray = k.first_dish_for(c["product"])
                    if tray is not None:
                        k.trays[tray]["parts"].append(c["product"])
                        slots[s] = None
                        return
    # 3. Add an ingredient that brings a tray closer to a waiting order.
    for part, rule in spec["parts"].items():
        if rule.get("src") == "holder":
            if k.holders[part] <= 0:
                continue
        elif rule.get("src") != "bin":
            continue
        tray = k.first_dish_for(part)
        if tray is None:
            continue
        item = k.trays[tray]
        after = set(item["parts"]) | {part}
        if any(dishes[f][0] == item["base"] and after <= set(dishes[f][1]) for f in need):
            item["parts"].append(part)
            if rule.get("src") == "holder":
                k.holders[part] -= 1
            return
    # 4. Start what is missing: bases on trays, raw food on cookers.
    for f in need:
        base, parts = dishes[f]
        on_way = sum(1 for item in k.trays if item and item["base"] == base)
        wanting = sum(1 for g in need if dishes[g][0] == base)
        src = spec["bases"][base]
        if src == "supply":
            if on_way < wanting:
                tray = k.free_tray()
                if tray is not None:
                    k.trays[tray] = {"base": base, "parts": []}
                    return
        else:
            cooking = sum(1 for slot in k.cookers[src] if slot)
            if on_way + cooking < wanting and None in k.cookers[src]:
                k.cookers[src][k.cookers[src].index(None)] = {"state": "raw", "t": 0.0}
                return
        for part in parts:
            rule = spec["parts"][part]
            cooker = rule.get("cooker", rule.get("src"))
            if cooker in k.cookers:
                have = sum(1 for item in k.trays if item and part in item["parts"]) + k.holders.get(part, 0)
                cooking = sum(1 for slot in k.cookers[cooker] if slot)
                wanting_part = sum(1 for g in need if part in dishes[g][1])
                if have + cooking < wanting_part and None in k.cookers[cooker]:
                    k.cookers[cooker][k.cookers[cooker].index(None)] = {"state": "raw", "t": 0.0}
                    return
    # 5. A tray full of dishes nobody wants blocks the kitchen: throw the oldest away.
    if k.free_tray() is None and not claimed:
        k.trays[0] = None
        k.trashed += 1
