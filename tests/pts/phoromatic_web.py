#!/usr/bin/env python3
"""Drives a Phoromatic server's web interface as a user's browser does: it reads each page's form,
fills in what a user would choose (checkboxes, menus by the text they show) and sends the form
with the fields the page put there (its token among them). Over HTTP to the given address only.

  phoromatic_web.py URL register USER PASSWORD EMAIL  makes the account; prints its id, as the
                                                      systems page shows it in its connect command
  phoromatic_web.py URL settings USER PASSWORD SETTING...
                                                      ticks these account settings, the others as
                                                      they were
  phoromatic_web.py URL schedule USER PASSWORD TITLE  a schedule for every system of the account;
                                                      prints its id
  phoromatic_web.py URL add-test USER PASSWORD SCHEDULE PROFILE OPTION=CHOICE...
                                                      adds the profile to the schedule with the
                                                      choices named as its menus show them
  phoromatic_web.py URL run USER PASSWORD SCHEDULE    "Run Test Schedule Now"
  phoromatic_web.py URL system-page USER PASSWORD TITLE
                                                      the text of that system's page
"""
import html.parser
import http.cookiejar
import re
import sys
import urllib.parse
import urllib.request
import uuid


class Forms(html.parser.HTMLParser):
    """Every form of a page: its action, its fields in order, the menus' choices by their text."""

    def __init__(self):
        super().__init__()
        self.forms, self.loose, self._select, self._option, self._label_for = [], [], None, None, None

    def _fields(self):
        return self.forms[-1]["fields"] if self.forms else self.loose

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "form":
            self.forms.append({"action": a.get("action", ""), "fields": []})
        elif tag == "input" and a.get("name"):
            self._fields().append({"kind": a.get("type", "text"), "name": a["name"], "value": a.get("value", ""),
                                   "checked": "checked" in a, "label": ""})
            self._label_for = self._fields()[-1] if a.get("type") == "checkbox" else None
        elif tag == "select" and a.get("name"):
            self._select = {"kind": "select", "name": a["name"], "id": a.get("id"), "options": []}
            self._fields().append(self._select)
        elif tag == "option" and self._select is not None:
            self._option = {"value": a.get("value", ""), "text": "", "selected": "selected" in a}
            self._select["options"].append(self._option)
        elif tag == "textarea" and a.get("name"):
            self._fields().append({"kind": "textarea", "name": a["name"], "value": ""})

    def handle_endtag(self, tag):
        if tag == "select":
            self._select = None
        elif tag == "option":
            self._option = None

    def handle_data(self, data):
        if self._option is not None:
            self._option["text"] += data
        elif self._label_for is not None and data.strip():
            # A checkbox's text follows it: "<input type=checkbox ...> Title".
            self._label_for["label"] = data.strip()
            self._label_for = None


class Browser:
    def __init__(self, url):
        self.url = url.rstrip("/") + "/"
        self.opener = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))

    def get(self, page):
        with self.opener.open(self.url + page, timeout=30) as response:
            return response.read().decode("utf-8", "replace")

    def post(self, page, fields):
        # As a browser sends a form with enctype multipart/form-data (the schedule form's), which
        # the other forms take as well.
        boundary = uuid.uuid4().hex
        body = b""
        for name, value in fields:
            body += (f"--{boundary}\r\nContent-Disposition: form-data; name=\"{name}\"\r\n\r\n{value}\r\n").encode()
        body += f"--{boundary}--\r\n".encode()
        request = urllib.request.Request(self.url + page, data=body,
                                         headers={"Content-Type": f"multipart/form-data; boundary={boundary}"})
        with self.opener.open(request, timeout=60) as response:
            return response.read().decode("utf-8", "replace")

    def login(self, user, password):
        page = self.post("?login", [("username", user), ("password", password)])
        if "Log-In Successful" not in page:
            sys.exit("phoromatic_web: the log-in as %s failed" % user)


def forms_of(page):
    parser = Forms()
    parser.feed(page)
    return parser


def form_with(page, field_name):
    for form in forms_of(page).forms:
        if any(f["name"] == field_name for f in form["fields"]):
            return form
    sys.exit("phoromatic_web: no form on the page has the field " + field_name)


def submitted(fields, ticked=(), values=None):
    """What a browser sends for these fields: checked boxes (and those ticked now), each menu's
    chosen option (the first when none is marked), the other fields' values (or those given)."""
    values = values or {}
    out = []
    for f in fields:
        name = f["name"]
        if f["kind"] == "checkbox":
            if f["checked"] or name in ticked or (name, f["value"]) in ticked:
                out.append((name, f["value"]))
        elif f["kind"] == "select":
            if name in values:
                out.append((name, values[name]))
            elif f["options"]:
                chosen = [o for o in f["options"] if o["selected"]] or f["options"][:1]
                out.append((name, chosen[0]["value"]))
        elif f["kind"] not in ("submit", "file"):
            out.append((name, values.get(name, f["value"])))
    return out


def main():
    url, verb, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    web = Browser(url)
    if verb == "register":
        user, password, email = args
        form = form_with(web.get("?register"), "register_username")
        page = web.post("?register", submitted(form["fields"], values={
            "register_username": user, "register_password": password,
            "register_password_confirm": password, "register_email": email}))
        if "Account Created" not in page:
            sys.exit("phoromatic_web: the account was not made: " + re.sub(r"<[^>]+>", " ", page)[-400:])
        web.login(user, password)
        # The systems page gives the command a client connects with: phoromatic.connect HOST:PORT/ID.
        found = re.search(r"phoromatic\.connect [^\s<]*/([A-Za-z0-9]+)", web.get("?systems"))
        if not found:
            sys.exit("phoromatic_web: the systems page names no account id")
        print(found.group(1))
        return
    user, password = args[0], args[1]
    args = args[2:]
    web.login(user, password)
    if verb == "settings":
        form = form_with(web.get("?settings"), "account_settings_update")
        web.post("?settings", submitted(form["fields"], ticked=set(args)))
        form = form_with(web.get("?settings"), "account_settings_update")
        unticked = set(args) - {f["name"] for f in form["fields"] if f["kind"] == "checkbox" and f["checked"]}
        if unticked:
            sys.exit("phoromatic_web: the settings page does not tick " + ", ".join(sorted(unticked)))
    elif verb == "schedule":
        (title,) = args
        form = form_with(web.get("?sched"), "schedule_title")
        systems = [(f["name"], f["value"]) for f in form["fields"] if f["name"] == "run_on_systems[]"]
        if not systems:
            sys.exit("phoromatic_web: the account has no systems to schedule on")
        # No run time and no days: a schedule run when triggered (the page's "One-Time / Manual Testing").
        page = web.post("?sched", submitted(form["fields"], ticked=set(systems),
                                            values={"schedule_title": title, "schedule_description": title}))
        found = re.search(r"\?schedules/(\d+)", page)
        if not found:
            sys.exit("phoromatic_web: the schedule was not made")
        print(found.group(1))
    elif verb == "add-test":
        schedule, profile, choices = args[0], args[1], dict(a.split("=", 1) for a in args[2:])
        page = web.get("?schedules/" + schedule)
        form = form_with(page, "add_to_schedule_select_test")
        picker = next(f for f in form["fields"] if f["name"] == "add_to_schedule_select_test")
        if not any(o["value"] == profile for o in picker["options"]):
            sys.exit("phoromatic_web: the schedule's page offers no " + profile)
        # The page fills in the profile's menus when it is picked; so does this.
        details_page = web.get("?r_add_test_details/&tp=" + urllib.parse.quote(profile))
        details = forms_of(details_page).loose
        names = dict(re.findall(r'<p id="([^"]+)_name">([^<]*)</p>', details_page))
        values = {"add_to_schedule_select_test": profile}
        for f in details:
            if f["kind"] != "select":
                continue
            shown = names[f["name"]]
            wanted = choices.pop(shown, None)
            option = next((o for o in f["options"] if o["text"] == wanted), None) if wanted else f["options"][0]
            if option is None:
                sys.exit("phoromatic_web: %s offers no %r" % (shown, wanted))
            values[f["name"]] = option["value"]
            values[f["name"] + "_selected"] = shown + ": " + option["text"]
        if choices:
            sys.exit("phoromatic_web: the profile has no option " + ", ".join(choices))
        web.post("?schedules/" + schedule, submitted(form["fields"] + details, values=values))
        if profile not in web.get("?schedules/" + schedule):
            sys.exit("phoromatic_web: the schedule does not list " + profile)
    elif verb == "system-page":
        (title,) = args
        # The schedule form names every system by its title beside its id.
        form = form_with(web.get("?sched"), "schedule_title")
        ids = [f["value"] for f in form["fields"] if f["name"] == "run_on_systems[]" and f["label"] == title]
        if not ids:
            sys.exit("phoromatic_web: the account has no system " + title)
        print(re.sub(r"\s+", " ", re.sub(r"<[^>]+>", " ", web.get("?systems/" + ids[0]))))
    elif verb == "run":
        (schedule,) = args
        form = form_with(web.get("?schedules/" + schedule), "do_manual_test_run")
        page = web.post("?schedules/" + schedule, submitted(form["fields"]))
        if "Manual Test Run Triggered" not in page:
            sys.exit("phoromatic_web: the schedule was not triggered")
    else:
        sys.exit("phoromatic_web: unknown verb " + verb)


if __name__ == "__main__":
    main()
