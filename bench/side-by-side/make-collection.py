#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyvault developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same collection for Tallyvault (six list files, Windows-1252) and for Tellico (a .tc file):
# ENTRIES games spread over the six consoles, with publishers and conditions.
#   make-collection.py ENTRIES FOLDER
import sys, random, os, zipfile
from xml.sax.saxutils import escape
n=int(sys.argv[1]); out=sys.argv[2]
random.seed(1)
consoles=[("SMS","Sega Master System"),("GEN","Sega Genesis"),("SAT","Sega Saturn"),("DC","Sega Dreamcast"),("GG","Sega Game Gear"),("PICO","Sega Pico")]
conds=["Cart Only","Cart & Manual","Cart & Case","* Complete *","* Sealed *",""]
os.makedirs(out+"/data/Tallyvault",exist_ok=True)
xml=['<?xml version="1.0" encoding="UTF-8"?>','<!DOCTYPE tellico PUBLIC "-//Robby Stephenson/DTD Tellico V11.0//EN" "http://periapsis.org/tellico/dtd/v11/tellico.dtd">','<tellico xmlns="http://periapsis.org/tellico/" syntaxVersion="11">',' <collection title="Sega games" type="11">','  <fields><field name="_default"/></fields>']
i=0
for code,name in consoles:
    lines=[]
    for k in range(n//6):
        i+=1
        t="Game %d Adventure Edition"%random.randrange(100000); p="Publisher %d"%random.randrange(50); c=random.choice(conds)
        lines.append("\u2022 "+t+" | "+p+(" | "+c if c else ""))
        plat = "<platform>%s</platform>" % escape(name) if code != "PICO" else ""
        xml.append('  <entry id="%d"><title>%s</title>%s<publisher>%s</publisher><comments>%s</comments></entry>' % (i, escape(t), plat, escape(p), escape(c)))
    lines.sort(key=lambda s:s.lower())
    open(out+"/data/Tallyvault/%s.txt"%code,"wb").write(("\r\n".join(lines)+"\r\n").encode("cp1252"))
xml.append(' </collection>'); xml.append('</tellico>')
with zipfile.ZipFile(out+"/games.tc","w",zipfile.ZIP_DEFLATED) as z: z.writestr("tellico.xml","\n".join(xml))
print(i)
