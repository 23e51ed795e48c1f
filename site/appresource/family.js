// The maker's apps, by their slots on the hub map, and what the site's pages share.
const FAMILY = [
  {slot: 1, key: "arvel", en: "Arvel Hospital", zh: "阿维尔医院"},
  {slot: 2, key: "tinsby", en: "Tinsby Bakery", zh: "婷思比蛋糕店"},
  {slot: 3, key: "grumbo", en: "Grumbo Farm", zh: "咕噜宝农场"},
  {slot: 4, key: "school", en: "Bell School", zh: "铃铛学校"},
  {slot: 5, key: "firestation", en: "Little Fire Station", zh: "小小消防站"},
  {slot: 6, key: "market", en: "Fruit Market", zh: "水果市场"},
  {slot: 7, key: "rocket", en: "Rocket Base", zh: "火箭基地"},
  {slot: 8, key: "railway", en: "Toot-Toot Station", zh: "嘟嘟火车站"},
  {slot: 11, key: "aquarium", en: "Bubble Aquarium", zh: "泡泡水族馆"},
  {slot: 13, key: "castle", en: "Star Castle", zh: "星星城堡"},
  {slot: 14, key: "salon", en: "Curly Salon", zh: "卷卷理发店"},
  {slot: 15, key: "lighthouse", en: "Lighthouse Bay", zh: "灯塔港湾"},
  {slot: 16, key: "frolvane", en: "Frolvane", zh: "芙乐湾"},
];

const language = navigator.language.toLowerCase().startsWith("zh") ? "zh" : "en";
document.documentElement.lang = language;

const siteRoot = new URL("..", document.currentScript.src);
const iconOf = (app) => new URL(`appresource/icons/${app.key}.png`, siteRoot);

// Fills #icon and #title with the app that the address names by store id or package id; with Frolvane if none.
function showRequestedApp() {
  const query = new URLSearchParams(location.search);
  const slot = Number(query.get("id")?.slice(-2));
  const key = query.get("package")?.split(".").pop();
  const app = FAMILY.find((each) => each.slot === slot || each.key === key) ?? FAMILY.at(-1);
  document.getElementById("icon").src = iconOf(app);
  document.getElementById("title").textContent = document.title = app[language];
}
