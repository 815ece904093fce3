#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the game's pictures from the game-icons.net set (npm package @iconify-json/game-icons).
//
//   node tools/kuvat/tee_kuvat.mjs OUTPUT_FOLDER
//
// Reads tools/kuvat/valinnat.json (which icon, which colours, where each picture goes) and
// tools/kuvat/tekijat.json (the author of every icon used), and writes one SVG per picture, the
// credits text krediitit.txt and the Qt resource file kuvat.qrc into OUTPUT_FOLDER.
// The SVGs keep to what Qt's SVG Tiny renderer draws: paths, rects, circles, linear gradients,
// opacity; the icon outline is a stroked copy under the fill, since paint-order is not supported.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { osapolut } from './osapolut.mjs';

const TAMA_KANSIO = path.dirname(fileURLToPath(import.meta.url));
const JUURI = path.resolve(TAMA_KANSIO, '..', '..');
const IKONIT_JSON = path.join(JUURI, 'node_modules', '@iconify-json', 'game-icons', 'icons.json');
const LISENSSI = 'CC BY 3.0';
const LISENSSI_OSOITE = 'https://creativecommons.org/licenses/by/3.0/';
const KOKOELMA_OSOITE = 'https://game-icons.net';

function lue(tiedosto) {
  return JSON.parse(fs.readFileSync(tiedosto, 'utf8'));
}

function virhe(teksti) {
  console.error(`tee_kuvat: ${teksti}`);
  process.exit(1);
}

// --- colours -------------------------------------------------------------------------------

function rgb(vari) {
  const m = /^#([0-9a-f]{6})$/i.exec(vari);
  if (!m) virhe(`colour must be #rrggbb: ${vari}`);
  const n = parseInt(m[1], 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function hex([r, g, b]) {
  return '#' + [r, g, b].map((c) => Math.round(c).toString(16).padStart(2, '0')).join('');
}

// Blends a colour toward another by t (0..1).
function sekoita(vari, kohti, t) {
  const a = rgb(vari);
  const b = rgb(kohti);
  return hex(a.map((c, i) => c + (b[i] - c) * t));
}

// --- icons ---------------------------------------------------------------------------------

class Ikonit {
  constructor(tiedosto) {
    const data = lue(tiedosto);
    this.ikonit = data.icons;
    this.aliakset = data.aliases ?? {};
    this.koko = data.width ?? 512;
    this.kaytetyt = new Set();
  }

  // The path data of an icon; every icon of the set is one path filled with currentColor.
  polku(nimi) {
    const ikoni = this.ikonit[nimi] ?? this.ikonit[this.aliakset[nimi]?.parent];
    if (!ikoni) virhe(`no icon "${nimi}" in @iconify-json/game-icons`);
    const osat = [...ikoni.body.matchAll(/\sd="([^"]+)"/g)].map((m) => m[1]);
    if (osat.length === 0) virhe(`icon "${nimi}" has no path`);
    this.kaytetyt.add(nimi);
    return osat.join(' ');
  }
}

// An icon of the 512-unit grid placed with its centre at (x, y), `koko` units wide.
function sijoita(x, y, koko, ikoniKoko, sisalto, kierto = 0, peili = false) {
  const s = koko / ikoniKoko;
  const puoli = ikoniKoko / 2;
  const kaanto = kierto ? ` rotate(${kierto})` : '';
  const sx = peili ? -s : s;
  return `<g transform="translate(${x} ${y})${kaanto} scale(${sx} ${s}) translate(${-puoli} ${-puoli})">${sisalto}</g>`;
}

function luku(x) {
  return Number.isInteger(x) ? String(x) : x.toFixed(2);
}

// Outline under the fill: a filled and stroked copy first, then the icon itself. Each
// subpath is stroked on its own: the same pixels, but a renderer fills a few small
// outlines far faster than one outline of the whole icon (a third less work).
function ikoniReunalla(d, vari, reuna, reunanLeveys) {
  const viivat = reuna
    ? osapolut(d).map(
        (osa) => `<path d="${osa}" fill="none" stroke="${reuna}" stroke-width="${reunanLeveys}" stroke-linejoin="round"/>`,
      )
    : [];
  const alla = reuna ? `<path d="${d}" fill="${reuna}"/>${viivat.join('')}` : '';
  return `${alla}<path d="${d}" fill="${vari}"/>`;
}

function svg(leveys, korkeus, nakyma, sisalto) {
  return (
    `<?xml version="1.0" encoding="UTF-8"?>\n` +
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" ` +
    `width="${leveys}" height="${korkeus}" viewBox="${nakyma}">\n${sisalto}\n</svg>\n`
  );
}

function pystyliuku(id, ylla, alla) {
  return (
    `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="${ylla}"/><stop offset="1" stop-color="${alla}"/></linearGradient>`
  );
}

// --- picture styles ------------------------------------------------------------------------

// Portrait tile: the icon on a rounded tile with a soft top light and a drop shadow.
function laatta(kuva, ikonit, koko) {
  const k = ikonit.koko;
  const tausta = kuva.tausta;
  const liuku = pystyliuku('t', sekoita(tausta, '#ffffff', 0.22), sekoita(tausta, '#000000', 0.3));
  const reuna = kuva.reuna ?? sekoita(tausta, '#000000', 0.6);
  const katko = kuva.katkoviiva ? ` stroke-dasharray="${kuva.katkoviiva}"` : '';
  const taustaPeitto = kuva.taustaPeitto ?? 1;
  const d = ikonit.polku(kuva.ikoni);
  const mittakaava = kuva.mittakaava ?? 0.84;
  const ikoniPeitto = kuva.peitto ?? 1;
  const varjo = kuva.varjo === false ? '' : `<g transform="translate(9 12)"><path d="${d}" fill="#000000" fill-opacity="0.45"/></g>`;
  const sisalto = [
    `<defs>${liuku}</defs>`,
    `<rect x="10" y="10" width="${k - 20}" height="${k - 20}" rx="76" ry="76" fill="url(#t)" fill-opacity="${taustaPeitto}" stroke="${reuna}" stroke-width="16"${katko}/>`,
    `<g opacity="${ikoniPeitto}">`,
    sijoita(k / 2, k / 2, k * mittakaava, k, `${varjo}<path d="${d}" fill="${kuva.vari}"/>`),
    `</g>`,
  ].join('\n');
  return svg(koko[0], koko[1], `0 0 ${k} ${k}`, sisalto);
}

// Overlay drawn over a figure: no tile, only a faint dark disc, the icon outlined so that it
// reads on any portrait colour.
function kuvio(kuva, ikonit, koko) {
  const k = ikonit.koko;
  const d = ikonit.polku(kuva.ikoni);
  const reuna = kuva.reuna ?? '#140a0a';
  const levy = `<circle cx="${k / 2}" cy="${k / 2}" r="${k * 0.47}" fill="#000000" fill-opacity="${kuva.levynPeitto ?? 0.3}"/>`;
  const sisalto = [levy, sijoita(k / 2, k / 2, k * (kuva.mittakaava ?? 0.86), k, ikoniReunalla(d, kuva.vari, reuna, 40))].join('\n');
  return svg(koko[0], koko[1], `0 0 ${k} ${k}`, sisalto);
}

// Large picture: a vertical gradient and icon layers placed on it (arena backgrounds, title art).
function maisema(kuva, ikonit, koko) {
  const [w, h] = koko;
  const osat = [`<defs>${pystyliuku('t', kuva.tausta[0], kuva.tausta[1])}</defs>`];
  osat.push(`<rect x="0" y="0" width="${w}" height="${h}" fill="url(#t)"/>`);
  for (const kerros of kuva.kerrokset) {
    const d = ikonit.polku(kerros.ikoni);
    const sisus = ikoniReunalla(d, kerros.vari, kerros.reuna, kerros.reunanLeveys ?? 24);
    const peitto = kerros.peitto ?? 1;
    const x = luku(kerros.x * w);
    const y = luku(kerros.y * h);
    osat.push(`<g opacity="${peitto}">${sijoita(x, y, kerros.koko * w, ikonit.koko, sisus, kerros.kierto, kerros.peili)}</g>`);
  }
  if (kuva.kehys) {
    const v = 6;
    osat.push(`<rect x="${v}" y="${v}" width="${w - 2 * v}" height="${h - 2 * v}" rx="10" ry="10" fill="none" stroke="${kuva.kehys}" stroke-width="4"/>`);
  }
  return svg(w, h, `0 0 ${w} ${h}`, osat.join('\n'));
}

const TYYLIT = { laatta, kuvio, maisema };

// --- the picture list ----------------------------------------------------------------------

// Every picture with its resource path; numbered groups are numbered by their order.
function kuvaluettelo(valinnat) {
  const kuvat = [];
  for (const ryhma of valinnat.ryhmat) {
    if (ryhma.maara !== undefined && ryhma.kuvat.length !== ryhma.maara) {
      virhe(`group ${ryhma.kansio} has ${ryhma.kuvat.length} pictures, needs ${ryhma.maara}`);
    }
    const leveys = ryhma.maara !== undefined ? String(ryhma.maara - 1).length : 0;
    ryhma.kuvat.forEach((kuva, i) => {
      const nimi = kuva.tiedosto ?? `${String(i).padStart(leveys, '0')}.svg`;
      const paletti = kuva.paletti ? valinnat.paletit[kuva.paletti] : {};
      if (kuva.paletti && !paletti) virhe(`unknown palette ${kuva.paletti}`);
      kuvat.push({
        ...ryhma.oletukset,
        ...paletti,
        ...kuva,
        tyyli: kuva.tyyli ?? ryhma.tyyli,
        koko: kuva.koko ?? ryhma.koko,
        kansio: ryhma.kansio,
        tiedosto: nimi,
      });
    });
  }
  return kuvat;
}

function tekijaluettelo(tekijat, kaytetyt) {
  const rivit = [];
  const nimet = new Set();
  for (const ikoni of [...kaytetyt].sort()) {
    const kansio = tekijat.ikonit[ikoni];
    if (!kansio) virhe(`no author recorded for icon "${ikoni}" in tekijat.json`);
    const nimi = tekijat.tekijat[kansio];
    if (!nimi) virhe(`no display name for author folder "${kansio}" in tekijat.json`);
    nimet.add(nimi);
    rivit.push(`${ikoni}, ${nimi}, ${LISENSSI}, värit muutettu`);
  }
  return { rivit, nimet: [...nimet].sort() };
}

function krediitit(tekijat, kaytetyt) {
  const { rivit, nimet } = tekijaluettelo(tekijat, kaytetyt);
  return [
    'KUVIEN LÄHTEET JA LISENSSI',
    '',
    `Pelin kuvat on tehty game-icons.net-kokoelman kuvakkeista: ${KOKOELMA_OSOITE}`,
    `Kuvakkeet on julkaistu lisenssillä Creative Commons Nimeä 3.0 (${LISENSSI}):`,
    LISENSSI_OSOITE,
    `Kuvakkeet tehneet: ${nimet.join(', ')}.`,
    'Kuvakkeiden värejä on muutettu, ja niitä on sijoitettu laatoille ja taustoille.',
    '',
    'Kuvake, tekijä, lisenssi, muutokset:',
    ...rivit,
    '',
  ].join('\n');
}

function qrc(tiedostot) {
  const ryhmat = new Map();
  for (const t of tiedostot) {
    const kansio = path.posix.dirname(t);
    if (!ryhmat.has(kansio)) ryhmat.set(kansio, []);
    ryhmat.get(kansio).push(t);
  }
  const osat = ['<!DOCTYPE RCC>', '<RCC version="1.0">'];
  for (const [kansio, jasenet] of ryhmat) {
    const etuliite = kansio === '.' ? '/kuvat' : `/kuvat/${kansio}`;
    osat.push(`  <qresource prefix="${etuliite}">`);
    for (const t of jasenet) osat.push(`    <file alias="${path.posix.basename(t)}">${t}</file>`);
    osat.push('  </qresource>');
  }
  osat.push('</RCC>', '');
  return osat.join('\n');
}

// Writes only what changed, so an unchanged picture keeps its time stamp.
function kirjoita(kohde, sisalto) {
  fs.mkdirSync(path.dirname(kohde), { recursive: true });
  if (fs.existsSync(kohde) && fs.readFileSync(kohde, 'utf8') === sisalto) return;
  fs.writeFileSync(kohde, sisalto, 'utf8');
}

// Pictures dropped from the choice file must not linger in the resource folders.
function poistaVanhat(ulos, kirjoitetut) {
  for (const kansio of new Set(kirjoitetut.map((t) => path.posix.dirname(t)))) {
    if (kansio === '.') continue;
    const polku = path.join(ulos, kansio);
    for (const nimi of fs.readdirSync(polku)) {
      const suhteellinen = path.posix.join(kansio, nimi);
      if (nimi.endsWith('.svg') && !kirjoitetut.includes(suhteellinen)) fs.rmSync(path.join(polku, nimi));
    }
  }
}

function main() {
  const ulos = process.argv[2];
  if (!ulos || process.argv.length !== 3) virhe('usage: node tee_kuvat.mjs OUTPUT_FOLDER');
  if (!fs.existsSync(IKONIT_JSON)) virhe(`${IKONIT_JSON} missing: run npm ci in ${JUURI}`);

  const ikonit = new Ikonit(IKONIT_JSON);
  const valinnat = lue(path.join(TAMA_KANSIO, 'valinnat.json'));
  const tekijat = lue(path.join(TAMA_KANSIO, 'tekijat.json'));

  const kirjoitetut = [];
  for (const kuva of kuvaluettelo(valinnat)) {
    const tee = TYYLIT[kuva.tyyli];
    if (!tee) virhe(`unknown style ${kuva.tyyli} for ${kuva.kansio}/${kuva.tiedosto}`);
    const suhteellinen = kuva.kansio === '.' ? kuva.tiedosto : `${kuva.kansio}/${kuva.tiedosto}`;
    kirjoita(path.join(ulos, suhteellinen), tee(kuva, ikonit, kuva.koko));
    kirjoitetut.push(suhteellinen);
  }
  poistaVanhat(ulos, kirjoitetut);

  kirjoita(path.join(ulos, 'krediitit.txt'), krediitit(tekijat, ikonit.kaytetyt));
  // The resource file is always rewritten: the build uses it as the stamp of this step.
  fs.writeFileSync(path.join(ulos, 'kuvat.qrc'), qrc([...kirjoitetut, 'krediitit.txt']), 'utf8');
}

main();
